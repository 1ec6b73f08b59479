/*
 * Turns a clip id into mono float samples. synthesize() picks a Recipe from the fixed table, from
 * a generated tune or from a single fallback tone, and render() turns it into sound. The choices
 * and the noise come from fixed seeds and a hash of the id, so results repeat.
 */
#include "app/window/sound_synth.h"

#include <cmath>
#include <map>

namespace kelso::window {

namespace {

constexpr float kPi = 3.14159265f;

// A note sequence: each step a frequency (0 rest) and length; `noise` mixes in hiss.
struct Recipe {
  std::vector<std::pair<float, float>> notes;  // Hz, seconds
  float noise = 0;
  float gain = 0.5f;
  bool square = false;
};

const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> table = {
      {"se-damage", {{{180, 0.08f}, {120, 0.12f}}, 0.5f, 0.6f, true}},
      {"se-coin", {{{1320, 0.06f}, {1760, 0.14f}}, 0, 0.35f, true}},
      {"se-treasure", {{{523, 0.1f}, {659, 0.1f}, {784, 0.1f}, {1047, 0.3f}}, 0, 0.4f, true}},
      {"se-sword", {{{900, 0.03f}, {600, 0.1f}}, 0.7f, 0.35f, false}},
      {"se-magic", {{{440, 0.08f}, {660, 0.08f}, {880, 0.16f}}, 0.1f, 0.35f, false}},
      {"se-explosion", {{{90, 0.3f}}, 0.9f, 0.6f, false}},
      {"se-enemy-hit", {{{320, 0.04f}, {160, 0.08f}}, 0.6f, 0.5f, true}},
      {"se-clang", {{{1400, 0.05f}, {1050, 0.15f}}, 0.2f, 0.4f, true}},
  };
  return table;
}

uint32_t hashOf(const std::string& s) {
  // Unsigned arithmetic wraps by definition, which keeps the hash the same everywhere; std::hash
  // makes no such promise.
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// A short tune in a pentatonic scale, picked by the id, that loops cleanly.
Recipe tune(const std::string& id) {
  static const float scale[] = {262, 294, 330, 392, 440, 523, 587, 659};
  uint32_t h = hashOf(id);
  Recipe r;
  r.gain = 0.18f;
  for (int i = 0; i < 16; ++i) {
    h = h * 1103515245u + 12345u;
    // Every fourth step is a rest, the last one included, so the loop point falls in silence. The
    // remainder must match the eight scale entries.
    float f = (i % 4 == 3) ? 0 : scale[(h >> 16) % 8];
    r.notes.push_back({f, 0.25f});
  }
  return r;
}

Recipe fallback(const std::string& id) {
  uint32_t h = hashOf(id);
  // The pitch lies between 300 and 1199 Hz: a remainder of 140 gives 440 Hz.
  return Recipe{{{300.0f + static_cast<float>(h % 900), 0.12f}}, 0, 0.3f, false};
}

std::vector<float> render(const Recipe& r) {
  std::vector<float> out;
  uint32_t rng = 12345;
  for (auto [freq, len] : r.notes) {
    const int n = static_cast<int>(len * kSampleRate);
    for (int i = 0; i < n; ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      // Fades in over 5 ms and out over 20 ms, since abrupt edges would click. A 0.06 s note is at
      // full level from 0.005 to 0.04 s.
      float env = std::min(1.0f, t / 0.005f) * std::min(1.0f, (len - t) / 0.02f);
      float s = 0;
      if (freq > 0) {
        float ph = std::sin(2 * kPi * freq * t);
        s = r.square ? (ph >= 0 ? 0.6f : -0.6f) : ph;
      }
      rng = rng * 1664525u + 1013904223u;
      // The top 24 bits, 0 to 16777215, map to -1 up to just below 1.
      float noise = (static_cast<float>(rng >> 8) / 8388608.0f) - 1.0f;
      out.push_back(r.gain * env * ((1 - r.noise) * s + r.noise * noise));
    }
  }
  return out;
}

}  // namespace

std::vector<float> synthesize(const std::string& clipId) {
  if (clipId.empty()) return {};
  auto it = recipes().find(clipId);
  if (it != recipes().end()) return render(it->second);
  // Matches only at the start of the id; table entries have already taken precedence.
  if (clipId.rfind("bgm", 0) == 0) return render(tune(clipId));
  return render(fallback(clipId));
}

std::vector<std::string> effectIds() {
  std::vector<std::string> out;
  for (const auto& [id, recipe] : recipes()) out.push_back(id);
  return out;
}

}  // namespace kelso::window
