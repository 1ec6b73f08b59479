#pragma once
// The bonus code `AdFlg`: the reward, heal or teleport that the next touch of the bonus object
// pays. The codes of the heals and teleports ("areaServices") and of the hints ("dealer",
// "pages") are the data's, data/town/services.json.
namespace kelso::bonus {

inline constexpr int kNone = 0;
inline constexpr int kCoins500 = 775;
inline constexpr int kCoins1000 = 776;
inline constexpr int kCoins2000 = 777;

}  // namespace kelso::bonus
