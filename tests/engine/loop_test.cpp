// The frame loop's order: input, start-ups (the swordsman's first), physics steps, frames,
// removals, scene loads; handlers by name.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace kelso::testing {
namespace {

// The tests run single frames and compare the trace, a list of "object:event" strings that the
// probe behaviours append to as the engine calls them. Within a frame the start-ups come first,
// then the fixed steps that the elapsed time covers, then the update. Frames of 0.001 s are too
// short for a 0.02 s step, so they show start-ups and updates alone. Where only later events
// matter, the trace is cleared after a first frame.
TEST_F(EngineTest, StartFirstClassStartsBeforeEarlierObjects) {
  engine.loadSceneText(R"({"objects": [
    {"name": "enemy", "behaviours": [{"class": "Probe"}]},
    {"name": "hero", "behaviours": [{"class": "FirstProbe"}]},
    {"name": "director", "behaviours": [{"class": "Probe"}]}]})",
                       "S");
  engine.frame(0.001f);
  std::vector<std::string> starts(trace().begin(), trace().begin() + 3);
  EXPECT_EQ(starts, (std::vector<std::string>{"hero:start", "enemy:start", "director:start"}));
}

TEST_F(EngineTest, PhysicsStepsFollowTheFrameTime) {
  engine.loadSceneText(R"({"objects": [{"name": "p", "behaviours": [{"class": "Probe"}]}]})", "S");
  // 0.05 s of frames covers two 0.02 s steps; the remainder carries into the next frame.
  engine.frame(0.05f);
  // The start-up comes before the first step, and a single update follows both steps.
  EXPECT_EQ(trace(), (std::vector<std::string>{"p:start", "p:fixed", "p:fixed", "p:update"}));
  trace().clear();
  engine.frame(0.01f);  // 0.01 carried + 0.01 = one step
  EXPECT_EQ(trace(), (std::vector<std::string>{"p:fixed", "p:update"}));
  EXPECT_FLOAT_EQ(engine.fixedDeltaTime(), 0.02f);
}

TEST_F(EngineTest, HandlersRunByNameOnTheOwner) {
  engine.loadSceneText(R"({"objects": [{"name": "plain"}, {"name": "p", "behaviours": [{"class": "Probe"}]}]})", "S");
  // The press is held until the next frame, where the handler runs after the start-up and before
  // the update.
  engine.pressHandler("Poke");
  engine.frame(0.001f);
  EXPECT_EQ(trace(), (std::vector<std::string>{"p:start", "p:Poke", "p:update"}));
  // The result tells whether some behaviour took the name; with no taker the call is harmless and
  // returns false.
  EXPECT_FALSE(engine.callHandler("Nobody"));
  EXPECT_TRUE(engine.callHandler("Poke"));
}

// Pressed and released each last for one frame, while held follows the key's state until it is let
// go.
TEST_F(EngineTest, KeysPressedHeldAndReleased) {
  engine.setKey(Key::Left, true);
  engine.frame(0.01f);
  EXPECT_TRUE(engine.keyPressed(Key::Left));
  EXPECT_TRUE(engine.keyHeld(Key::Left));
  engine.frame(0.01f);
  EXPECT_FALSE(engine.keyPressed(Key::Left));
  EXPECT_TRUE(engine.keyHeld(Key::Left));
  engine.setKey(Key::Left, false);
  engine.frame(0.01f);
  EXPECT_TRUE(engine.keyReleased(Key::Left));
  EXPECT_FALSE(engine.keyHeld(Key::Left));
}

TEST_F(EngineTest, SimulatedContactReachesBothSides) {
  engine.loadSceneText(R"({"objects": [{"name": "hero", "behaviours": [{"class": "Probe"}]},
                                       {"name": "coin", "behaviours": [{"class": "Probe"}]}]})",
                       "S");
  // No frame has run yet, but the expected trace opens with both start-ups: an object is started
  // before it hears of a contact. The last argument picks the trigger form of the event.
  engine.simulateContact(engine.find("hero"), engine.find("coin"), false);
  engine.simulateContact(engine.find("hero"), engine.find("coin"), true);
  std::vector<std::string> expected = {"hero:start",      "coin:start",       "hero:enter coin",
                                       "coin:enter hero", "hero:tenter coin", "coin:tenter hero"};
  EXPECT_EQ(trace(), expected);
}

TEST_F(EngineTest, InactiveObjectsStartWhenActivated) {
  engine.loadSceneText(R"({"objects": [{"name": "late", "active": false, "behaviours": [{"class": "Probe"}]}]})", "S");
  engine.frame(0.001f);
  EXPECT_TRUE(trace().empty());
  engine.find("late");  // inactive: not found
  EXPECT_FALSE(engine.find("late"));
  // find skips inactive objects, so the way back to "late" is the full list, which does include
  // them.
  for (GameObject o : engine.allObjects()) o.setActive(true);
  engine.frame(0.001f);
  EXPECT_EQ(trace(), (std::vector<std::string>{"late:start", "late:update"}));
}

}  // namespace
}  // namespace kelso::testing

namespace kelso::testing {
namespace {

TEST_F(EngineTest, HandlerOnANamedTargetRunsOnlyThere) {
  engine.loadSceneText(R"({"objects": [{"name": "first", "behaviours": [{"class": "Probe"}]},
                                       {"name": "second", "behaviours": [{"class": "Probe"}]}]})",
                       "S");
  engine.frame(0.001f);
  trace().clear();
  EXPECT_TRUE(engine.callHandlerOn(engine.find("second"), "Poke"));
  EXPECT_FALSE(engine.callHandlerOn(engine.find("second"), "Nobody"));
  // An empty handle gives false; it does not fall back to calling the handler on every object.
  EXPECT_FALSE(engine.callHandlerOn({}, "Poke"));
  EXPECT_EQ(trace(), (std::vector<std::string>{"second:Poke"}));
}

}  // namespace
}  // namespace kelso::testing
