/*
 * Turns the window's command line into a WindowArgs. The table from windowOptions holds callbacks
 * that write straight into the caller's struct; the shared headless parser calls on that table
 * while its own result becomes the run options, and the title scene is filled in afterwards. The
 * usage text is built from the same table, so the two cannot drift apart.
 */
#include "app/window/window_options.h"

#include "app/headless/numbers.h"
#include "state/names.h"

namespace kelso::window {

namespace {

using headless::badValue;

Click parseClick(std::string_view option, const std::string& v) {
  const size_t comma = v.find(','), at = v.find('@');
  // An @ before the comma would make the length at - comma - 1 wrap around.
  if (comma == std::string::npos || at == std::string::npos || at < comma) badValue(option, v, "X,Y@T");
  auto x = headless::parseUnsigned(v.substr(0, comma));
  auto y = headless::parseUnsigned(v.substr(comma + 1, at - comma - 1));
  auto t = headless::parseFinite(v.substr(at + 1));
  // The upper bound also keeps the casts to int in range.
  if (!x || !y || !t || *t < 0 || *x > 100000 || *y > 100000) badValue(option, v, "X,Y@T");
  return Click{static_cast<int>(*x), static_cast<int>(*y), *t};
}

void parseSize(WindowArgs& out, const std::string& v) {
  const size_t x = v.find('x');
  auto w = x == std::string::npos ? std::nullopt : headless::parseUnsigned(v.substr(0, x));
  auto h = x == std::string::npos ? std::nullopt : headless::parseUnsigned(v.substr(x + 1));
  if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) badValue("--size", v, "WxH, 64 to 8192 each");
  out.width = static_cast<int>(*w);
  out.height = static_cast<int>(*h);
}

}  // namespace

// The callbacks hold `out` by reference, so it must outlive the returned table.
std::vector<headless::WindowOption> windowOptions(WindowArgs& out) {
  return {
      {"--size", "WxH", [&out](const std::string& v) { parseSize(out, v); }},
      {"--fullscreen", "", [&out](const std::string&) { out.fullscreen = true; }},
      {"--screenshot", "FILE",
       [&out](const std::string& v) {
         if (v.empty()) badValue("--screenshot", v, "a non-empty value");
         out.screenshotPath = v;
       }},
      {"--click", "X,Y@T[;X,Y@T...]",
       [&out](const std::string& v) {
         // "a;b" is cut at 1 and then at 3. An empty value or a trailing ';' yields an empty
         // piece, which parseClick rejects.
         for (size_t from = 0; from <= v.size();) {
           const size_t end = std::min(v.find(';', from), v.size());
           out.clicks.push_back(parseClick("--click", v.substr(from, end - from)));
           from = end + 1;
         }
       }},
  };
}

WindowArgs parseCommandLine(const std::vector<std::string>& args) {
  WindowArgs out;
  out.run = headless::parseOptions(args, windowOptions(out));
  if (out.run.scene.empty()) out.run.scene = names::kTitleScene;
  return out;
}

std::string usage() {
  WindowArgs unused;
  return headless::usage(windowOptions(unused));
}

}  // namespace kelso::window
