#pragma once
// Plays the scene's sounds through SDL2's audio: the one-shots the logic queued on every
// audio source, a source's clip once per play(), and looping sources while they play.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace kelso {
class Engine;
}

namespace kelso::window {

class SoundPlayer {
 public:
  // Without an audio device (a headless machine) it stays silent and says so once on stderr.
  explicit SoundPlayer(bool openDevice);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void setVolume(float v);
  // Takes what the sources asked for in the last frame. Call once a frame after engine.frame().
  void update(Engine& engine);
  // Forgets every looping source (a scene change makes new sources).
  void stopAll();

 private:
  struct Voice {
    const std::vector<float>* samples = nullptr;
    size_t pos = 0;
    float volume = 1;
    bool loop = false;
    uint64_t key = 0;  // looping voices: the source that keeps them
  };
  static void callback(void* self, Uint8* stream, int len);
  const std::vector<float>* clip(const std::string& id);
  void start(const std::string& id, float volume, bool loop, uint64_t key);

  SDL_AudioDeviceID device_ = 0;
  float volume_ = 0.8f;
  std::map<std::string, std::unique_ptr<std::vector<float>>> clips_;
  std::vector<Voice> voices_;           // guarded by the device lock
  std::map<uint64_t, int> playCounts_;  // source key -> plays seen
};

}  // namespace kelso::window
