/*
 * Imitates an advertising network with timers: a load completes after a delay and a shown ad lasts
 * a set time. Both ad kinds use a slot that goes from empty to loading to loaded, and showing
 * empties it again. Nothing progresses except through the service's advance().
 */
#include "engine/ads/simulated_ads.h"

#include <algorithm>

namespace kelso {

void SimulatedAdSlot::request() {
  // A repeated request while loading or loaded is dropped and does not restart the delay.
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  elapsed_ = 0;
}

bool SimulatedAdSlot::advance(float dt, float loadDelay) {
  if (state_ != State::Loading) return false;
  elapsed_ += dt;
  if (elapsed_ < loadDelay) return false;
  state_ = State::Loaded;
  // True only on the step that completes the load, so Loaded fires once per request.
  return true;
}

bool SimulatedAdSlot::take() {
  if (state_ != State::Loaded) return false;
  state_ = State::Empty;
  return true;
}

void SimulatedInterstitial::show() {
  // Showing before the load is done is ignored, not queued.
  if (showing_ || !slot_.take()) return;
  showing_ = true;
  shownFor_ = 0;
}

void SimulatedInterstitial::advance(float dt) {
  slot_.advance(dt, timing_.loadDelay);
  if (!showing_) return;
  shownFor_ += dt;
  if (shownFor_ >= timing_.showSeconds) showing_ = false;
}

void SimulatedRewardedVideo::load(const AdRequest&, const std::string& unitId) {
  // A loaded ad keeps the unit it was loaded for; a call during loading changes the unit but not
  // the timer.
  if (!slot_.loaded()) unitId_ = unitId;
  slot_.request();
}

void SimulatedRewardedVideo::show() {
  if (showing() || !slot_.take()) return;
  timeline_ = {RewardedEvent::Opened, RewardedEvent::Started, RewardedEvent::Rewarded, RewardedEvent::Closed};
  shownFor_ = 0;
  closeRequested_ = false;
}

void SimulatedRewardedVideo::advance(float dt) {
  // The load first, so that a load asked by the Closed handler below starts counting at the
  // next advance.
  if (slot_.advance(dt, timing_.loadDelay)) handlers_.fire(RewardedEvent::Loaded);
  if (timeline_.empty()) return;
  shownFor_ += dt;
  // At most one event fires per advance. With showSeconds 1 and dt 0.5, Opened, Started, Rewarded
  // and Closed come on advances 1 to 4. A requested close drops Rewarded, and Closed fires in that
  // same advance.
  if (timeline_.front() == RewardedEvent::Rewarded) {
    if (closeRequested_) {
      timeline_.erase(timeline_.begin());
    } else if (shownFor_ < timing_.showSeconds) {
      return;
    }
  }
  RewardedEvent ev = timeline_.front();
  // Removed before the handlers run, so whatever they do to the timeline cannot make this erase
  // the wrong event.
  timeline_.erase(timeline_.begin());
  handlers_.fire(ev);
}

SimulatedAdService::SimulatedAdService(AdSettings ids, float loadDelay, float showSeconds)
    : ids_(std::move(ids)), timing_{loadDelay, showSeconds}, rewarded_(timing_) {}

std::shared_ptr<Interstitial> SimulatedAdService::createInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<SimulatedInterstitial>(unitId, timing_);
  // Kept here as a weak reference: the caller owns the ad, and advance() clears the entry once it
  // is gone.
  interstitials_.push_back(ad);
  return ad;
}

void SimulatedAdService::advance(float dt) {
  std::erase_if(interstitials_, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : interstitials_) {
    if (auto ad = weak.lock()) ad->advance(dt);
  }
  rewarded_.advance(dt);
}

void SimulatedAdService::closeAll() {
  for (const auto& weak : interstitials_) {
    if (auto ad = weak.lock()) ad->close();
  }
  rewarded_.close();
}

std::optional<std::string> SimulatedAdService::showingUnit() const {
  // The rewarded video is reported first if an interstitial is showing too.
  if (rewarded_.showing()) return rewarded_.unitId();
  for (const auto& weak : interstitials_) {
    if (auto ad = weak.lock(); ad && ad->showing()) return ad->unitId();
  }
  return std::nullopt;
}

}  // namespace kelso
