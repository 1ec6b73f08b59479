/*
 * Mixes synthesized clips into one mono stream for SDL. Once a frame, update() compares the
 * scene's audio sources with what it saw last time and adds or removes voices; SDL's audio thread
 * runs callback(), which sums those voices and drops finished ones. The two threads share voices_
 * and volume_, so code outside the callback holds the device lock to touch them while a device is
 * open. With no device, play counts are still tracked but nothing sounds.
 */
#include "app/window/sound_player.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "app/window/sound_synth.h"
#include "engine/engine.h"
#include "platform/components.h"

namespace kelso::window {

SoundPlayer::SoundPlayer(bool openDevice) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "kelso: no sound: " << SDL_GetError() << "\n";
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SoundPlayer::callback;
  want.userdata = this;
  // Passing 0 for allowed changes makes SDL convert to the hardware's format, so the callback can
  // rely on mono floats at kSampleRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    std::cerr << "kelso: no sound: " << SDL_GetError() << "\n";
    return;
  }
  // The effects are short: made now, so the first coin does not wait for its sound.
  for (const std::string& id : effectIds()) clip(id);
  SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void SoundPlayer::setVolume(float v) {
  if (device_) SDL_LockAudioDevice(device_);
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (device_) SDL_UnlockAudioDevice(device_);
}

void SoundPlayer::callback(void* userdata, Uint8* stream, int len) {
  auto* self = static_cast<SoundPlayer*>(userdata);
  float* out = reinterpret_cast<float*>(stream);
  // len is in bytes: 4096 bytes hold 1024 samples.
  const size_t n = static_cast<size_t>(len) / sizeof(float);
  std::fill(out, out + n, 0.0f);
  for (Voice& v : self->voices_) {
    for (size_t i = 0; i < n && v.samples && !v.samples->empty(); ++i) {
      if (v.pos >= v.samples->size()) {
        if (!v.loop) break;
        v.pos = 0;
      }
      out[i] += (*v.samples)[v.pos++] * v.volume * self->volume_;
    }
  }
  // Overlapping voices can add up beyond full scale, so the limit is applied after the sum.
  for (size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  std::erase_if(self->voices_, [](const Voice& v) { return !v.loop && (!v.samples || v.pos >= v.samples->size()); });
}

const std::vector<float>* SoundPlayer::clip(const std::string& id) {
  auto it = clips_.find(id);
  // Voices keep raw pointers to these samples. They stay valid because entries are never removed
  // from clips_ while the player lives.
  if (it == clips_.end()) it = clips_.emplace(id, std::make_unique<std::vector<float>>(synthesize(id))).first;
  return it->second.get();
}

void SoundPlayer::start(const std::string& id, float volume, bool loop, uint64_t key) {
  if (!device_ || id.empty()) return;
  // Fetched before locking, so that synthesizing a new clip does not hold up the audio thread.
  const std::vector<float>* samples = clip(id);
  SDL_LockAudioDevice(device_);
  voices_.push_back(Voice{samples, 0, volume, loop, key});
  SDL_UnlockAudioDevice(device_);
}

void SoundPlayer::update(Engine& engine) {
  std::set<uint64_t> looping;
  std::map<uint64_t, int> counts;  // only the sources still there, so spawned ones do not pile up
  for (GameObject obj : engine.allObjects()) {
    const auto& sources = obj.audioSources();
    for (size_t i = 0; i < sources.size(); ++i) {
      AudioSource* src = sources[i];
      // Serial 3 with source 1 gives 193. Keys stay distinct while an object has at most 64
      // sources.
      const uint64_t key = obj.serial() * 64 + i;
      for (const SoundClip& c : src->takeOneShots()) start(c.id, src->volume, false, 0);
      auto seen = playCounts_.find(key);
      const int before = seen == playCounts_.end() ? 0 : seen->second;
      if (!obj.active()) {
        counts[key] = before;  // unchanged while the object is inactive
        continue;
      }
      // Several plays since the last frame start one voice: a count going from 2 to 4 is heard
      // once.
      const bool newPlay = src->playCount() > before;
      counts[key] = src->playCount();
      if (src->loop && src->isPlaying()) {
        looping.insert(key);
        bool running = false;
        if (device_) SDL_LockAudioDevice(device_);
        for (const Voice& v : voices_) running = running || (v.loop && v.key == key);
        if (device_) SDL_UnlockAudioDevice(device_);
        if (!running) start(src->clip.id, src->volume, true, key);
      } else if (newPlay && !src->loop) {
        start(src->clip.id, src->volume, false, 0);
      }
    }
  }
  playCounts_ = std::move(counts);
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  // Ends loops whose source stopped, went inactive or vanished; one-shots play to their end.
  std::erase_if(voices_, [&](const Voice& v) { return v.loop && !looping.count(v.key); });
  SDL_UnlockAudioDevice(device_);
}

void SoundPlayer::stopAll() {
  playCounts_.clear();
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  voices_.clear();
  SDL_UnlockAudioDevice(device_);
}

}  // namespace kelso::window
