#include "engine/ads/offline_ads.h"

namespace kelso {

void OfflineRewardedVideo::load(const AdRequest&, const std::string&) {
  ++unansweredLoads_;
}

void OfflineRewardedVideo::advance() {
  // A failure handler that loads again is answered at the next advance, not in this loop.
  int failures = unansweredLoads_;
  unansweredLoads_ = 0;
  for (int i = 0; i < failures; ++i) handlers_.fire(RewardedEvent::FailedToLoad);
}

std::shared_ptr<Interstitial> OfflineAdService::createInterstitial(const std::string& unitId) {
  return std::make_shared<OfflineInterstitial>(unitId);
}

void OfflineAdService::advance(float) {
  rewarded_.advance();
}

}  // namespace kelso
