/*
 * Lays out a small canvas scene and checks where its gauges, panel and buttons land on the screen,
 * which of them are hidden, and how the gauges are coloured. SetUp loads the scene text into a new
 * engine for each test; layout() then fits the canvas to a window size and returns a UiFrame of
 * items and buttons. A frame is a snapshot, so a test that moves or scales an object has to lay
 * out again before it looks. actionButtonsInView is asked separately and reads the engine itself.
 */
#include "app/window/widget_layout.h"

#include <gtest/gtest.h>

#include "app/window/input_map.h"
#include "engine/engine.h"
#include "platform/components.h"

namespace kelso::window {
namespace {

// A canvas as the field scenes hold it: the two gauges, a panel with its text, and three action
// buttons in a group, two hidden the way the logic hides them.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "hpgage", "position": [-620, 300, 0], "image": {"sprite": "gauge-hp"}},
    {"name": "hpgageBs", "position": [-200, 280, 0], "image": {"sprite": "gauge-boss", "color": [1, 0, 0, 1]}},
    {"name": "mesP", "position": [0, -250, 0], "scale": [0, 0, 0], "image": {"sprite": "panel-message"},
     "children": [{"name": "serif", "text": {"text": "hello", "fontSize": 22}}]},
    {"name": "ActionButtons", "position": [300, 140, 0], "children": [
      {"name": "BT0", "position": [16, -999, 0], "image": {"sprite": "btn-action"}, "button": {"onClick": [{"handler": "PushB0"}]}},
      {"name": "BT1", "position": [16, -125, 0], "image": {"sprite": "btn-action"}, "button": {"onClick": [{"handler": "PushB1"}]}},
      {"name": "BT2", "position": [16, 0, 0], "image": {"sprite": "btn-action"}, "button": {"onClick": [{"handler": "PushB2"}]}},
      {"name": "BT3", "position": [16, 0, 0], "scale": [0, 0, 0], "image": {"sprite": "btn-action"}, "button": {"onClick": [{"handler": "PushB3"}]}}
    ]}
  ]}
]})";

class WidgetLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.loadSceneText(kScene, "canvas"); }
  UiFrame layout(int w = 1280, int h = 720) { return layoutCanvas(engine.find("Canvas"), CanvasMap::fit(w, h), nullptr); }
  // The pointer leads into the frame's own button list, so the frame has to outlive it. A
  // temporary frame will do only where the result is merely compared with nullptr.
  const ButtonItem* buttonNamed(const UiFrame& f, const std::string& name) {
    for (const ButtonItem& b : f.buttons)
      if (b.object.name() == name) return &b;
    return nullptr;
  }
  Engine engine{EngineConfig{}};
};

TEST_F(WidgetLayoutTest, PositionsAreFromTheMiddleWithYUp) {
  UiFrame f = layout();
  const ButtonItem* bt2 = buttonNamed(f, "BT2");
  ASSERT_NE(bt2, nullptr);
  // (300 + 16, 140) from the middle of 1280 x 720: right of the middle, above it.
  EXPECT_FLOAT_EQ(bt2->rect.x + bt2->rect.w / 2, 640 + 316);
  // The group's y of 140 plus the button's 0 is 140 above the middle; screen y grows downwards, so
  // it is subtracted: 360 - 140 = 220.
  EXPECT_FLOAT_EQ(bt2->rect.y + bt2->rect.h / 2, 360 - 140);
  const ButtonItem* bt1 = buttonNamed(f, "BT1");
  ASSERT_NE(bt1, nullptr);
  EXPECT_FLOAT_EQ(bt1->rect.y - bt2->rect.y, 125) << "a lower local y is lower on the screen";
}

TEST_F(WidgetLayoutTest, OffScreenAndZeroScaleHide) {
  UiFrame f = layout();
  EXPECT_EQ(buttonNamed(f, "BT3"), nullptr) << "scale 0 hides";
  for (const UiFrame::Item& item : f.items) EXPECT_NE(item.isText ? item.text.text : "", "hello") << "a hidden panel hides its text";
  EXPECT_EQ(buttonNamed(f, "BT0"), nullptr) << "y = -999 parks the button beyond the canvas";
  // Also where a tall window leaves room below the canvas.
  EXPECT_EQ(buttonNamed(layout(1280, 3000), "BT0"), nullptr);
  // BT1 and BT2 remain: BT0 is parked at y = -999 and BT3 has scale 0.
  EXPECT_EQ(actionButtonsInView(engine, 1280, 3000).size(), 2u);

  std::vector<GameObject> shown = actionButtonsInView(engine, 1280, 720);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name(), "BT2") << "key 1 is the top button in view";
  EXPECT_EQ(shown[1].name(), "BT1");

  // With the group's 140 this puts BT0 at y = -110, inside the canvas and below BT1 at 15, so it
  // comes last in the top-down order.
  engine.find("BT0").setLocalPosition({16, -250, 0});
  engine.find("mesP").setLocalScale({1.3f, 1, 1});
  shown = actionButtonsInView(engine, 1280, 720);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].name(), "BT0");
  f = layout();
  bool serifShown = false;
  for (const UiFrame::Item& item : f.items) serifShown = serifShown || (item.isText && item.text.text == "hello" && item.text.centred);
  EXPECT_TRUE(serifShown);
}

TEST_F(WidgetLayoutTest, BothGaugesTurnFromGreenThroughYellowToRedAsTheyRunDown) {
  struct Case {
    float share;
    // A full gauge is green, a half one has both colours and so is yellow, and a tenth is red.
    // hpgageBs is pure red in the scene, so its green at full length shows that the share decides
    // the colour.
    bool green, red;
  } cases[] = {{1, true, false}, {0.5f, true, true}, {0.1f, false, true}};
  // Each gauge's item follows its backing: hpgage's is item 1, hpgageBs's item 3.
  for (auto [gauge, item] : {std::pair{"hpgage", 1}, std::pair{"hpgageBs", 3}})
    for (const Case& c : cases) {
      // The scale stays set between rounds: hpgage is still at 0.1 while hpgageBs is tried, and
      // item 3 must still be the second gauge.
      engine.find(gauge).setLocalScale({c.share, 1, 1});
      const UiFrame f = layout();
      ASSERT_GT(f.items.size(), static_cast<size_t>(item));
      const Color col = f.items[static_cast<size_t>(item)].panel.color;
      EXPECT_EQ(col.g > 0.7f, c.green) << gauge << " at " << c.share;
      EXPECT_EQ(col.r > 0.9f, c.red) << gauge << " at " << c.share;
      // Not yellow either: red without the green.
      if (!c.green) {
        EXPECT_LT(col.g, 0.4f) << gauge << " at " << c.share << " is not red";
      }
    }
}

TEST_F(WidgetLayoutTest, GaugeShrinksFromItsLeftEndAndTheCanvasScalesWithTheWindow) {
  // The first items: the gauge's dark full length, then the gauge.
  UiFrame f = layout();
  ASSERT_GE(f.items.size(), 2u);
  const Rect full = f.items[1].panel.rect;
  // The gauge's position gives its left end, not its centre: 640 - 620 = 20.
  EXPECT_FLOAT_EQ(full.x, 640 - 620);
  engine.find("hpgage").setLocalScale({0.5f, 1, 1});
  const UiFrame halfFrame = layout();
  const Rect half = halfFrame.items[1].panel.rect;
  EXPECT_FLOAT_EQ(half.x, full.x);
  EXPECT_FLOAT_EQ(half.w, full.w / 2);
  EXPECT_GT(halfFrame.items[0].panel.rect.w, full.w) << "the backing keeps the full length";

  // A window twice as large draws everything twice as large about the middle.
  UiFrame large = layout(2560, 1440), normal = layout();
  const ButtonItem* big = buttonNamed(large, "BT2");
  const ButtonItem* small = buttonNamed(normal, "BT2");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  // At twice the scale the middle moves to 1280 and the offset of 316 doubles, which gives 1912.
  EXPECT_FLOAT_EQ(big->rect.x + big->rect.w / 2, 1280 + 2 * 316);
  EXPECT_FLOAT_EQ(big->rect.w, 2 * small->rect.w);
}

}  // namespace
}  // namespace kelso::window
