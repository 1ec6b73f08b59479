#pragma once
// Services of the platform that outlive scenes: preferences, advertising, randomness, input.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kelso {

// Key-value store of integers and strings. Keys may be any text.
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual int getInt(const std::string& key, int def) const = 0;
  virtual std::string getString(const std::string& key, const std::string& def) const = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  // Setting writes through to storage at once; a failed write throws StorageError.
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
};

// Requests describe who asks; only the test device matters to the service.
struct AdRequest {
  std::string testDevice;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual const std::string& unitId() const = 0;
  virtual void load(const AdRequest& req) = 0;
  virtual bool isLoaded() const = 0;
  // Shows it when loaded; does nothing otherwise.
  virtual void show() = 0;
  virtual bool showing() const = 0;
};

enum class RewardedEvent { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };

class RewardedVideo {
 public:
  using Handler = std::function<void()>;
  virtual ~RewardedVideo() = default;
  virtual void on(RewardedEvent ev, Handler h) = 0;
  virtual void load(const AdRequest& req, const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual bool showing() const = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& unitId) = 0;
  // One object for the whole process.
  virtual RewardedVideo& rewardedVideo() = 0;
  virtual const std::string& interstitialUnitId() const = 0;
  virtual const std::string& rewardedUnitId() const = 0;
  // The engine advances the service by each frame's time; events fire from here, on the game
  // loop, never from another thread.
  virtual void advance(float /*dt*/) {}
};

// The engine's one seeded generator.
class Random {
 public:
  virtual ~Random() = default;
  // Integer range, first bound included and second excluded. Reversed bounds give
  // (max, min], that is from max + 1 to min; equal bounds give min.
  virtual int range(int min, int max) = 0;
  // Float range with both ends included; reversed bounds give the same interval.
  virtual float rangeF(float min, float max) = 0;
};

enum class Key { Left, Right, Up, Down };
enum class Language { Japanese, English };

struct LocalDate {
  int month = 1;
  int day = 1;
};

}  // namespace kelso
