// The advertising hooks of the swordsman: an interstitial and a rewarded video are requested at
// every field-scene start and shown by the action buttons. Nothing waits on them and no reward
// depends on them: the bonus object pays.
#include <string>

#include "player/my_move.h"

namespace kelso {
namespace {

// The state that the rewarded-video events read. The events are registered once per process,
// on the first swordsman, whose scene is long gone when a later video closes.
struct AdHolder {
  RewardedVideo* video = nullptr;
  AdRequest request;
  std::string unitId;
};
AdHolder& adHolder() {
  static AdHolder holder;
  return holder;
}

}  // namespace

void MyMove::PrepareAds() {
  RequestInterstitial();
  AdService& ads = world().ads();
  if (adUnitIdMov.empty()) adUnitIdMov = ads.rewardedUnitId();
  rewardBasedVideo = &ads.rewardedVideo();
  adRequest = AdRequest{"SIMULATOR"};
  adHolder() = {rewardBasedVideo, adRequest, adUnitIdMov};
  if (!rewardBasedEventHandlersSet) {
    rewardBasedVideo->on(RewardedEvent::Loaded, &MyMove::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->on(RewardedEvent::FailedToLoad, &MyMove::HandleRewardBasedVideoFailedToLoad);
    rewardBasedVideo->on(RewardedEvent::Opened, &MyMove::HandleRewardBasedVideoOpened);
    rewardBasedVideo->on(RewardedEvent::Started, &MyMove::HandleRewardBasedVideoStarted);
    rewardBasedVideo->on(RewardedEvent::Rewarded, &MyMove::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->on(RewardedEvent::Closed, &MyMove::HandleRewardBasedVideoClosed);
    rewardBasedVideo->on(RewardedEvent::LeftApplication, &MyMove::HandleRewardBasedVideoLeftApplication);
    rewardBasedEventHandlersSet = true;
  }
  rewardBasedVideo->load(adRequest, adUnitIdMov);
}

void MyMove::RequestInterstitial() {
  AdService& ads = world().ads();
  _interstitial = ads.createInterstitial(ads.interstitialUnitId());
  _interstitial->load(AdRequest{""});
}

void MyMove::Show() {
  if (rewardBasedVideo && rewardBasedVideo->isLoaded()) rewardBasedVideo->show();
}

void MyMove::ShowInterstitial() {
  if (_interstitial) _interstitial->show();
}

void MyMove::ShowRewardedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->show();
}

// The reward is paid by the bonus object, never by these events.
void MyMove::HandleRewardBasedVideoLoaded() {}
void MyMove::HandleRewardBasedVideoFailedToLoad() {}
void MyMove::HandleRewardBasedVideoOpened() {}
void MyMove::HandleRewardBasedVideoStarted() {}
void MyMove::HandleRewardBasedVideoRewarded() {}
void MyMove::HandleRewardBasedVideoLeftApplication() {}

void MyMove::HandleRewardBasedVideoClosed() {
  const AdHolder& ad = adHolder();
  if (ad.video && !ad.video->isLoaded()) ad.video->load(ad.request, ad.unitId);
}

}  // namespace kelso
