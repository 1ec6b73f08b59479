#pragma once
// A headless engine with a few probe classes that record what the engine calls, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace kelso::testing {

// Every callback appends "<object>:<callback>" to one shared trace.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}
inline void traceCall(const Behaviour& b, const std::string& what) {
  trace().push_back(b.gameObject().name() + ":" + what);
}

class Probe : public Behaviour {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  TemplateRef shot;
  GameObject target;
  std::vector<int> numbers;
  std::vector<Sprite> pictures;
  std::string nameAtStart;

  void start() override {
    nameAtStart = gameObject().name();
    note("start");
  }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void onCollisionEnter(GameObject o) override { note("enter " + o.name()); }
  void onCollisionExit(GameObject o) override { note("exit " + o.name()); }
  void onTriggerEnter(GameObject o) override { note("tenter " + o.name()); }
  void onTriggerExit(GameObject o) override { note("texit " + o.name()); }
  void Poke() { note("Poke"); }
  void note(const std::string& what) { traceCall(*this, what); }
};

// Starts before everything else, like the swordsman.
class FirstProbe : public Probe {};

inline void registerProbes(ClassRegistry& reg) {
  reg.add<Probe>("Probe")
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("shot", &Probe::shot)
      .field("target", &Probe::target)
      .field("numbers", &Probe::numbers)
      .field("pictures", &Probe::pictures)
      .handler("Poke", &Probe::Poke);
  reg.add<FirstProbe>("FirstProbe").startFirst().field("count", &Probe::count);
}

// The message with which checking `templates` (a template file's list) in `e` stops, or "" when
// they pass.
inline std::string templateCheckError(Engine& e, const std::string& templates) {
  e.addTemplates(R"({"templates": )" + templates + "}", "t.json");
  try {
    e.checkTemplates();
  } catch (const DataError& err) {
    return err.what();
  }
  return "";
}

struct EngineTest : ::testing::Test {
  std::vector<std::string> logLines;
  Engine engine{makeConfig()};

  EngineConfig makeConfig() {
    EngineConfig c;
    c.dataDir = "/nonexistent";
    c.seed = 7;
    c.logSink = [this](const std::string& l) { logLines.push_back(l); };
    return c;
  }
  void SetUp() override {
    trace().clear();
    registerProbes(engine.classes());
  }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
};

}  // namespace kelso::testing
