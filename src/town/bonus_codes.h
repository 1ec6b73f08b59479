#pragma once
// The bonus code `AdFlg`: the reward, heal or teleport that the next touch of the bonus object
// pays. The hint codes are the dealer's (data/town/services.json).
namespace kelso::bonus {

inline constexpr int kNone = 0;
inline constexpr int kCoins500 = 775;
inline constexpr int kCoins1000 = 776;
inline constexpr int kCoins2000 = 777;
inline constexpr int kHealAfterVideo = 999;
inline constexpr int kHealAfterInterstitial = 888;
inline constexpr int kTeleportToTown = 88153;    // area 15 to area 3
inline constexpr int kTeleportToSummit = 88315;  // area 3 to area 15

}  // namespace kelso::bonus
