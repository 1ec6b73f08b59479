// Drawing at 1280 x 720: the world, the HUD and a frame of game time, on Mesa's software
// renderer (the label names the renderer that ran), in area 1 and in the busiest area, 16.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/window/front_end.h"
#include "app/window/gl_target.h"
#include "app/window/sdl_window.h"

namespace {

// CPU seconds of every thread of this process so far: the renderer's own threads included.
double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

void drawArea(benchmark::State& state, const char* scene) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under Xvfb (xvfb-run -s '-screen 0 1280x720x24' build/kelso-bench)");
    return;
  }
  using namespace kelso::window;
  // Mesa's software renderer on two threads, as on the smallest machine the game is for;
  // set either variable to measure something else.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  const int w = 1280, h = 720;
  SdlWindow win(w, h, true, false);
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  FrontEndArgs args;
  args.prefsDir = std::filesystem::temp_directory_path() / "kelso-window-bench";
  args.scene = scene;
  args.sound = false;
  FrontEnd fe(std::move(args));
  GlTarget target(w, h);
  target.bind();
  const double cpuBefore = processCpuSeconds();
  for (auto _ : state) {
    fe.advance(1.0f / 60);
    fe.render(w, h);
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The work of a frame over all threads, the rasterizer's included: on a loaded machine the
  // real time grows with waiting for a core, this much less.
  state.counters["all_threads_cpu_ms"] =
      (processCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
void BM_DrawAreaOne(benchmark::State& state) {
  drawArea(state, "MainField1");
}
BENCHMARK(BM_DrawAreaOne)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawAreaSixteen(benchmark::State& state) {
  drawArea(state, "MainField16");
}
BENCHMARK(BM_DrawAreaSixteen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
