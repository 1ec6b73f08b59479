#pragma once
// A stand-in advertising network for the desktop: a load completes after `loadDelay` seconds
// of advance() time, and a shown advertisement stays up until it is closed (closeAll(), which
// the window calls when the player clicks its card) or `showSeconds` of advance() time have
// passed (headless runs). Pass an infinite showSeconds to close only on closeAll().
//
// A rewarded video, once shown, fires one event per advance() call: Opened, then Started, then
// Rewarded as soon as showSeconds have passed since show(), then Closed. closeAll() before the
// reward skips Rewarded (a video closed early pays nothing). It is no longer loaded from show()
// on, and showing() until Closed fires. Interstitials have no events; showing() turns false when
// one is closed. Every event fires from advance(), on the game loop.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/ad_settings.h"
#include "engine/ads/rewarded_handlers.h"
#include "platform/services.h"

namespace kelso {

struct SimulatedAdTiming {
  float loadDelay = 0.5f;
  float showSeconds = 3.0f;
};

// One advertisement's load: empty, loading, or loaded and waiting to be shown.
class SimulatedAdSlot {
 public:
  // Starts a load unless one is under way or done.
  void request();
  // True when the load completed in this call.
  bool advance(float dt, float loadDelay);
  bool loaded() const { return state_ == State::Loaded; }
  // Takes the loaded advertisement for showing; false when there is none.
  bool take();

 private:
  enum class State { Empty, Loading, Loaded };
  State state_ = State::Empty;
  float elapsed_ = 0;
};

class SimulatedInterstitial : public Interstitial {
 public:
  SimulatedInterstitial(std::string unitId, SimulatedAdTiming timing) : unitId_(std::move(unitId)), timing_(timing) {}
  const std::string& unitId() const override { return unitId_; }
  void load(const AdRequest&) override { slot_.request(); }
  bool isLoaded() const override { return slot_.loaded(); }
  void show() override;
  bool showing() const override { return showing_; }

  void advance(float dt);
  void close() { showing_ = false; }

 private:
  std::string unitId_;
  SimulatedAdTiming timing_;
  SimulatedAdSlot slot_;
  bool showing_ = false;
  float shownFor_ = 0;
};

class SimulatedRewardedVideo : public RewardedVideo {
 public:
  explicit SimulatedRewardedVideo(SimulatedAdTiming timing) : timing_(timing) {}
  void on(RewardedEvent ev, Handler h) override { handlers_.add(ev, std::move(h)); }
  void load(const AdRequest& req, const std::string& unitId) override;
  bool isLoaded() const override { return slot_.loaded(); }
  void show() override;
  bool showing() const override { return !timeline_.empty(); }

  void advance(float dt);
  // Ends a showing video early: its remaining events, without the reward, over the next advances.
  void close() { closeRequested_ = true; }
  // The unit of the last load, named on the card while it shows.
  const std::string& unitId() const { return unitId_; }

 private:
  SimulatedAdTiming timing_;
  RewardedHandlers handlers_;
  SimulatedAdSlot slot_;
  std::string unitId_;
  std::vector<RewardedEvent> timeline_;  // events still to fire, the next one first
  float shownFor_ = 0;
  bool closeRequested_ = false;
};

class SimulatedAdService : public AdService {
 public:
  explicit SimulatedAdService(AdSettings ids = {}, float loadDelay = 0.5f, float showSeconds = 3.0f);

  std::shared_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
  RewardedVideo& rewardedVideo() override { return rewarded_; }
  const std::string& interstitialUnitId() const override { return ids_.interstitialUnitId; }
  const std::string& rewardedUnitId() const override { return ids_.rewardedUnitId; }
  void advance(float dt) override;

  // Closes every advertisement that is showing (the player clicked its card).
  void closeAll();
  // The unit of an advertisement that is showing, for the card's label; nothing when none is.
  std::optional<std::string> showingUnit() const;

 private:
  AdSettings ids_;
  SimulatedAdTiming timing_;
  SimulatedRewardedVideo rewarded_;
  // The game drops its interstitial at every scene start; those it dropped expire here.
  std::vector<std::weak_ptr<SimulatedInterstitial>> interstitials_;
};

}  // namespace kelso
