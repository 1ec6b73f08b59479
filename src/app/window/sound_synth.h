#pragma once
// Every sound is made at start-up from its clip id, so no sound file is needed: short tones,
// chirps and noise for effects, a looping tune for background music ("bgm-" ids). The same
// id always gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

namespace kelso::window {

inline constexpr int kSampleRate = 22050;

std::vector<float> synthesize(const std::string& clipId);
// The effect ids that have a sound of their own (others get a short tone of their id).
std::vector<std::string> effectIds();

}  // namespace kelso::window
