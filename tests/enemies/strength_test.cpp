// The strength every enemy class takes at creation from its area and its copy name: the shared
// values in one table, the values only one class has in a second.
#include <functional>

#include "enemies/ecobra.h"
#include "enemies/ehaniwa.h"
#include "enemies/ehuwa.h"
#include "enemies/ekiman.h"
#include "enemies/enemy_fixture.h"
#include "enemies/etonbo.h"
#include "enemies/eufo.h"
#include "enemies/evazz.h"
#include "enemies/ewood.h"

namespace kelso::testing {
namespace {

using EnemyStrength = EnemyTest;

// The loops compare cells with this by exact `!=`, which works because -1000 is held exactly in a
// float and the cells carry this same constant. It must stay outside the values a row can expect,
// and negative ones occur: the P-snow1-3 row has speed -0.2f.
constexpr float kAny = -1000;  // a column the class does not use

// One fresh object is made per row and read only through EnemyBase, so one loop serves every enemy
// class. A mismatch is reported with EXPECT, so the rows after it still run.
TEST_F(EnemyStrength, SharedValuesByAreaAndCopyName) {
  // Only Espd and span can be left out with kAny. Area, ehp and strongS are compared for every
  // row, so a new row has to state them.
  struct Row {
    int area;
    const char* tmpl;
    const char* rename;
    int ehp;
    float Espd, span;
    int strongS;
  };
  // The key is area, template and copy name together. P-wood in area 13 expects 13 hit points, or
  // 34 when the copy is called BosMira; in area 14 the same template expects 5.
  const Row rows[] = {
      {1, "P-slime", "", 0, 0.02f, 3, 0},
      {3, "P-slime", "", 2, 0.03f, 3, 0},  // an area the table does not name
      {11, "P-slime", "", 999, 0, 2.4f, 2},
      {11, "P-kani1-5", "", 5, 0, 2.2f, 0},  // the crab drifts sideways, so no forward gait
      {14, "P-slime", "", 2, 0.03f, 3, 0},
      {14, "P-palte1-8", "", 17, 0.09f, 1.8f, 1},
      {15, "P-slime", "", 17, 0.1f, 0.8f, 4},
      {16, "P-slime", "", 1, 0.07f, 1.4f, 0},
      {16, "P-bom1-3", "", 17, 0.09f, 1.5f, 5},
      {16, "P-lump1-5", "", 8, 0.07f, 2.2f, 3},
      {16, "P-slmeW1-4", "", 17, 0.1f, 0.8f, 4},
      {4, "P-tyou1-1", "", 999, 0.02f, 3, 0},
      {8, "P-tyou1-1", "", 999, 0.28f, 9999, 0},
      {9, "P-slime", "", 3, 0.06f, 3, 0},
      {13, "P-wood", "", 13, 0.06f, 3, 2},
      {13, "P-wood", "BosMira", 34, 0.06f, 3, 2},
      {14, "P-wood", "", 5, 0.08f, 3, 0},
      {14, "P-snow1-3", "", 13, -0.2f, 3, 3},
      {16, "P-miira1-2", "", 13, 0.07f, 3, 2},
      {16, "P-bone2-4", "", 24, 0.07f, 3, 2},
      {7, "P-haniwa", "", 0, 0.03f, 3, 0},
      {13, "P-haniwa", "", 9, 0.03f, 2.5f, 2},
      {14, "P-haniwa", "", 13, 0.08f, 2, 1},
      {4, "P-tonbo2-2", "", 0, 0.03f, 3, 0},
      {14, "P-tonbo2-2", "", 5, 0.03f, 3, 0},
      {14, "P-musa1-8", "", 12, 0.07f, 2, 3},
      {16, "P-pump1-7", "", 9, 0.06f, 1.6f, 2},
      {13, "P-tonbo2-2", "", 9, 0.05f, 1.6f, 2},
      {9, "P-cobra", "", 1, 0.06f, 1.3f, 0},
      {14, "P-cobra", "", 5, 0.04f, 3, 0},
      {14, "P-zombi1-4", "", 18, 0.06f, 1.5f, 0},
      {16, "P-plant2-3", "", 9, 0.08f, 2.1f, 0},
      {7, "P-wind", "", 1, 0.05f, 3, 0},
      {7, "P-KiMan1-4", "", 0, 0.05f, 3, 0},
      {12, "P-wind", "", 0, 0.06f, 2.3f, 0},
      {14, "P-nbaa1-5", "", 1, 0.06f, 2.3f, 0},
      {14, "P-book2-1", "", 15, 0.06f, 2.3f, 0},
      {16, "P-book2-1", "", 13, 0.06f, 2, 0},
      {7, "P-ufo", "", 5, 12, 3, 0},
      {8, "P-ufo", "", 1, 7, 1.5f, 0},
      {14, "P-ufo", "", 5, 12, 3, 0},
      {14, "P-kanoke1-6", "", 22, 15, 1.2f, 2},
      {10, "P-kinoko", "", 1, 0.04f, 2, 0},
      {14, "P-kinoko", "", 22, 0.1f, 2, 0},
      {14, "P-fish1-8", "", 13, 0.08f, 2, 0},
      {14, "P-slmeR", "", 13, 0.16f, 1.2f, 0},
      {5, "P-huwa", "", 0, kAny, 3, 0},
      {13, "P-huwa", "", 6, kAny, 3, 2},
      {14, "P-virus1-5", "", 8, kAny, 3, 2},
      {16, "P-huwa1-5", "", 6, kAny, 3, 0},
      {14, "P-huwa", "toge", 0, kAny, 3, 0},
      {5, "P-vazz", "", 1, kAny, kAny, 0},
      {14, "P-vazz", "", 22, kAny, kAny, 0},
      {3, "P-vazz", "", 5, kAny, kAny, 0},
  };
  for (const Row& r : rows) {
    // The first operand is made a std::string so that + joins text; two plain char pointers could
    // not be added. The trace names the row in the failures reported from this pass.
    SCOPED_TRACE(std::string(r.tmpl) + " " + r.rename + " in area " + std::to_string(r.area));
    // The area has to be entered before the spawn, since strength is taken at creation. Swapping
    // the two lines would test the area of the previous row.
    enterArea(r.area);
    // The 0 is the yaw, given only so that the copy name can follow it. An empty rename stands for
    // a plain copy.
    GameObject o = spawn(r.tmpl, {10, 0.7f, 40}, 0, r.rename);
    EnemyBase& e = as<EnemyBase>(o);
    EXPECT_EQ(e.area(), r.area);
    EXPECT_EQ(e.hitPoints(), r.ehp);
    // Without this guard -1000 itself would be expected. The P-huwa row in area 5 skips the speed
    // but still checks a period of 3, while the P-vazz rows skip both.
    if (r.Espd != kAny) {
      EXPECT_FLOAT_EQ(e.speed(), r.Espd);
    }
    if (r.span != kAny) {
      EXPECT_FLOAT_EQ(e.period(), r.span);
    }
    EXPECT_EQ(e.variant(), r.strongS);
  }
}

// Here each row checks a single value, obtained by a reader that knows the concrete class. A
// template with several values of interest takes several rows, each with its own spawn.
TEST_F(EnemyStrength, ClassValuesByAreaAndCopyName) {
  struct Row {
    int area;
    const char* tmpl;
    const char* rename;
    const char* what;
    // The readers are lambdas of different types, one kind with a capture, so std::function gives
    // them a common column. They all return float, which lets counts and yes/no answers share the
    // expected column with speeds.
    std::function<float(GameObject)> read;
    float expected;
  };
  // Builds a reader from a function on Ewood. The returned lambda captures f by value because f is
  // a parameter and is gone once this call returns. The argument has to be a lambda without
  // captures, as only those convert to a function pointer.
  auto wood = [](float (*f)(const Ewood&)) { return [f](GameObject o) { return f(*o.behaviour<Ewood>()); }; };
  auto amble = wood([](const Ewood& w) { return w.ambleSpeed(); });
  // The cast makes the lambda's return type exactly float, which its conversion to the pointer
  // type taken by `wood` requires.
  auto line = wood([](const Ewood& w) { return static_cast<float>(w.lineHalfWidth()); });
  auto band = [](GameObject o) { return o.behaviour<Ecobra>()->bandHalfWidth(); };
  auto charge = [](GameObject o) { return o.behaviour<Ecobra>()->chargeSpeed(); };
  // No root is taken, so the table states the squared value: 100 in the P-book2-1 row corresponds
  // to a distance of 10.
  auto radius2 = [](GameObject o) { return static_cast<float>(o.behaviour<Ekiman>()->radiusSquared()); };
  auto stalk = [](GameObject o) { return o.behaviour<Ekiman>()->stalkSpeed(); };
  // Flags become 1 or 0 so that they fit the float column. The P-wind rows expect 1 in area 12 and
  // 0 in area 13.
  auto kimanFlies = [](GameObject o) { return o.behaviour<Ekiman>()->flying() ? 1.0f : 0.0f; };
  auto ufoFlies = [](GameObject o) { return o.behaviour<Eufo>()->flying() ? 1.0f : 0.0f; };
  auto hover = [](GameObject o) { return o.behaviour<Eufo>()->hoverTime(); };
  auto scatter = [](GameObject o) { return static_cast<float>(o.behaviour<Eufo>()->scatter()); };
  auto limit = [](GameObject o) { return o.behaviour<Ehuwa>()->speedLimit(); };
  auto push = [](GameObject o) { return o.behaviour<Ehuwa>()->push(); };
  auto dash = [](GameObject o) { return o.behaviour<Etonbo>()->dashSpeed(); };
  auto headStart = [](GameObject o) { return o.behaviour<Etonbo>()->dashHeadStart(); };
  auto jump = [](GameObject o) { return static_cast<float>(o.behaviour<Ehaniwa>()->jumpBound()); };
  auto legMin = [](GameObject o) { return o.behaviour<Evazz>()->minLegSpeed(); };
  auto legMax = [](GameObject o) { return o.behaviour<Evazz>()->maxLegSpeed(); };
  // The reader in a row must belong to the class its template carries: P-kanoke1-6 is read through
  // Eufo, P-zombi1-4 through Ecobra and P-snow1-3 through Ewood. The quoted word before the reader
  // only labels failures and selects nothing.
  const Row rows[] = {
      {1, "P-wood", "", "amble", amble, 0},
      {9, "P-wood", "", "amble", amble, 0.04f},
      {8, "P-wood", "", "line", line, 3},
      {14, "P-snow1-3", "", "amble", amble, 0.06f},
      {11, "P-cobra", "", "band", band, 4},
      {14, "P-zombi1-4", "", "band", band, 1},
      {14, "P-zombi1-4", "", "charge", charge, 0.22f},
      {4, "P-wind", "", "radius", radius2, 80},
      {7, "P-KiMan1-4", "", "radius", radius2, 50},
      {7, "P-KiMan1-4", "", "stalk", stalk, 0.05f},
      {2, "P-KiMan1-4", "", "stalk", stalk, 0.02f},
      {12, "P-wind", "", "flies", kimanFlies, 1},
      {13, "P-wind", "", "flies", kimanFlies, 0},
      {16, "P-nbaa1-5", "", "flies", kimanFlies, 1},
      {14, "P-book2-1", "", "radius", radius2, 100},
      {7, "P-ufo", "", "flies", ufoFlies, 1},
      {14, "P-ufo", "", "flies", ufoFlies, 0},
      {14, "P-kanoke1-6", "", "flies", ufoFlies, 0},
      {16, "P-kanoke1-6", "", "flies", ufoFlies, 1},
      {14, "P-kanoke1-6", "", "scatter", scatter, 0},
      {14, "P-kanoke1-6", "", "hover", hover, 1},
      {14, "P-birdBL4", "", "hover", hover, 0.7f},
      {13, "P-ufo", "", "hover", hover, 0.5f},
      {5, "P-huwa", "", "limit", limit, 5.5f},
      {16, "P-huwa1-5", "", "push", push, 31},
      {4, "P-huwa", "toge", "limit", limit, 7},
      {16, "P-huwa", "toge", "push", push, 29},
      {15, "P-tonbo2-2", "", "dash", dash, 0.21f},
      {15, "P-tonbo2-2", "", "head start", headStart, 0.3f},
      {13, "P-tonbo2-2", "", "dash", dash, 0.15f},
      {12, "P-haniwa", "", "jump", jump, 8},
      {7, "P-haniwa", "", "jump", jump, 7},
      {5, "P-vazz", "", "leg min", legMin, 0.01f},
      {16, "P-vazz", "", "leg max", legMax, 0.15f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.tmpl) + " " + r.rename + " in area " + std::to_string(r.area) + ": " + r.what);
    enterArea(r.area);
    GameObject o = spawn(r.tmpl, {10, 0.7f, 40}, 0, r.rename);
    // The reader dereferences the behaviour pointer without testing it, so a row that pairs a
    // template with another class's reader has no defined result.
    EXPECT_FLOAT_EQ(r.read(o), r.expected);
  }
}

}  // namespace
}  // namespace kelso::testing
