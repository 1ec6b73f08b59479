// The callbacks walk only the running objects, and in creation order as if they walked them
// all: an object that a callback earlier in the pass deactivates, re-parents under an inactive
// object or activates is skipped or run as the pass reaches it; spawned copies wait for their
// start-up; removed ones run to the end of the frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

// A probe that also runs, once, the action the test set for "<object>:<callback>".
class Actor : public Probe {
 public:
  static std::map<std::string, std::function<void()>>& actions() {
    static std::map<std::string, std::function<void()>> a;
    return a;
  }
  void update() override {
    Probe::update();
    act("update");
  }
  void fixedUpdate() override {
    Probe::fixedUpdate();
    act("fixed");
  }

 private:
  void act(const std::string& callback) {
    auto it = actions().find(gameObject().name() + ":" + callback);
    if (it == actions().end()) return;
    std::function<void()> f = std::move(it->second);
    actions().erase(it);
    f();
  }
};

struct RunningOrder : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    Actor::actions().clear();
    engine.classes().add<Actor>("Actor");
    engine.addTemplates(R"({"templates": [{"name": "T", "behaviours": [{"class": "Actor"}]}]})", "t.json");
    engine.loadSceneText(R"({"objects": [
      {"name": "a", "behaviours": [{"class": "Actor"}]},
      {"name": "b", "behaviours": [{"class": "Actor"}]},
      {"name": "p", "behaviours": [{"class": "Actor"}], "children": [{"name": "c", "behaviours": [{"class": "Actor"}]}]},
      {"name": "d", "behaviours": [{"class": "Actor"}]},
      {"name": "wall"},
      {"name": "e", "behaviours": [{"class": "Actor"}]},
      {"name": "f", "behaviours": [{"class": "Actor"}]},
      {"name": "g", "behaviours": [{"class": "Actor"}]},
      {"name": "h", "behaviours": [{"class": "Actor"}]},
      {"name": "s", "behaviours": [{"class": "Actor"}, {"class": "Actor"}]},
      {"name": "q", "active": false, "behaviours": [{"class": "Actor"}]}]})",
                         "S");
    engine.frame(0.001f);
    d().setActive(false);  // started, then switched off
    trace().clear();
  }
  GameObject any(const std::string& name) {
    for (GameObject o : engine.allObjects())
      if (o.name() == name) return o;
    return {};
  }
  GameObject d() { return any("d"); }
  std::vector<std::string> updates() {
    trace().clear();
    engine.frame(0.001f);
    return trace();
  }
};

TEST_F(RunningOrder, ChangesMidPassTakeEffectWhereThePassHasNotYetBeen) {
  Actor::actions()["a:update"] = [&] {
    any("p").setActive(false);                        // p and its child c, both later: skipped
    d().setActive(true);                              // later and started: runs in this pass
    engine.spawn(engine.templateNamed("T"), {}, {});  // waits for its start-up
    engine.destroy(any("f"));                         // runs to the end of the frame
    any("g").setParent(any("q"));                     // now under an inactive parent: skipped
    any("h").setActive(false);
    any("h").setActive(true);  // off and on again before the pass gets there: runs
  };
  Actor::actions()["e:update"] = [&] { any("b").setActive(false); };  // already run: next frame
  Actor::actions()["s:update"] = [&] { any("s").setActive(false); };  // its second behaviour still runs
  EXPECT_EQ(updates(),
            (std::vector<std::string>{"a:update", "b:update", "d:update", "e:update", "f:update", "h:update", "s:update", "s:update"}));
  EXPECT_EQ(updates(), (std::vector<std::string>{"T(Clone):start", "a:update", "d:update", "e:update", "h:update", "T(Clone):update"}));
  // Back on: p and c take their places again, before the later objects.
  any("p").setActive(true);
  any("g").setParent({});
  any("q").setActive(true);
  EXPECT_EQ(updates(), (std::vector<std::string>{"q:start", "a:update", "p:update", "c:update", "d:update", "e:update", "g:update",
                                                 "h:update", "q:update", "T(Clone):update"}));
}

TEST_F(RunningOrder, APhysicsStepPassFollowsTheSameRules) {
  Actor::actions()["b:fixed"] = [&] {
    any("a").setActive(false);  // already run
    any("e").setActive(false);  // not yet: skipped, and in the frame pass after it too
  };
  trace().clear();
  engine.frame(Engine::kFixedStep);
  EXPECT_EQ(trace(),
            (std::vector<std::string>{"a:fixed", "b:fixed", "p:fixed", "c:fixed", "f:fixed", "g:fixed", "h:fixed", "s:fixed", "s:fixed",
                                      "b:update", "p:update", "c:update", "f:update", "g:update", "h:update", "s:update", "s:update"}));
}

TEST_F(RunningOrder, BehavioursAddedInTheirObjectsOwnTurnRunFromTheNextPass) {
  Actor::actions()["s:update"] = [&] {
    engine.addBehaviour(any("s"), "Actor");
    engine.addBehaviour(any("s"), "Actor");
  };
  const std::vector<std::string> before = {"a:update", "b:update", "p:update", "c:update", "e:update",
                                           "f:update", "g:update", "h:update", "s:update", "s:update"};
  EXPECT_EQ(updates(), before);
  std::vector<std::string> after = before;
  after.insert(after.end(), {"s:update", "s:update"});
  EXPECT_EQ(updates(), after);
}

// Classes with only one of the two callbacks: the engine passes over the empty default of the
// other, and a behaviour added later brings its callback in the object's own place.
class StepOnly : public Behaviour {
 public:
  void fixedUpdate() override { traceCall(*this, "fixed"); }
};
class FrameOnly : public Behaviour {
 public:
  void update() override { traceCall(*this, "update"); }
};

using RunningPasses = EngineTest;

TEST_F(RunningPasses, ABehaviourAddedToARunningObjectJoinsThePassOfItsCallback) {
  engine.classes().add<StepOnly>("StepOnly");
  engine.classes().add<FrameOnly>("FrameOnly");
  engine.loadSceneText(R"({"objects": [
      {"name": "x", "behaviours": [{"class": "FrameOnly"}]},
      {"name": "y", "behaviours": [{"class": "StepOnly"}]},
      {"name": "z", "behaviours": [{"class": "FrameOnly"}]}]})",
                       "S");
  engine.frame(0.001f);
  trace().clear();
  engine.frame(Engine::kFixedStep);
  EXPECT_EQ(trace(), (std::vector<std::string>{"y:fixed", "x:update", "z:update"}));
  engine.addBehaviour(engine.find("x"), "StepOnly");
  engine.addBehaviour(engine.find("y"), "FrameOnly");
  trace().clear();
  engine.frame(Engine::kFixedStep);
  EXPECT_EQ(trace(), (std::vector<std::string>{"x:fixed", "y:fixed", "x:update", "y:update", "z:update"}));
}

}  // namespace
}  // namespace kelso::testing
