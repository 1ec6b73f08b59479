#pragma once
// The swordsman's action code `BTfunct`: what the buy button would buy, the armed save, and the
// marks left by a purchase and a save until he walks away.
namespace kelso::action {

inline constexpr int kNothing = 0;
// 1 to 5: standing at a counter; the code is the good's own (data/town/goods.json).
inline constexpr int kSaveArmed = 6;
inline constexpr int kPurchaseDone = 999;
inline constexpr int kSaveDone = 1000;

}  // namespace kelso::action
