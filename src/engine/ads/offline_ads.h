#pragma once
// The advertising service of a machine without an advertising network: nothing ever loads and
// showing does nothing. A rewarded-video load is answered with FailedToLoad, fired from the
// next advance() (never from inside load()), one event for each load asked.
#include <memory>
#include <string>
#include <utility>

#include "engine/ads/ad_settings.h"
#include "engine/ads/rewarded_handlers.h"
#include "platform/services.h"

namespace kelso {

class OfflineInterstitial : public Interstitial {
 public:
  explicit OfflineInterstitial(std::string unitId) : unitId_(std::move(unitId)) {}
  const std::string& unitId() const override { return unitId_; }
  void load(const AdRequest&) override {}
  bool isLoaded() const override { return false; }
  void show() override {}
  bool showing() const override { return false; }

 private:
  std::string unitId_;
};

class OfflineRewardedVideo : public RewardedVideo {
 public:
  void on(RewardedEvent ev, Handler h) override { handlers_.add(ev, std::move(h)); }
  void load(const AdRequest& req, const std::string& unitId) override;
  bool isLoaded() const override { return false; }
  void show() override {}
  bool showing() const override { return false; }

  // Fires the failures of the loads asked since the last call.
  void advance();

 private:
  RewardedHandlers handlers_;
  int unansweredLoads_ = 0;
};

class OfflineAdService : public AdService {
 public:
  explicit OfflineAdService(AdSettings ids = {}) : ids_(std::move(ids)) {}
  OfflineAdService(std::string interstitialUnitId, std::string rewardedUnitId)
      : OfflineAdService(AdSettings{std::move(interstitialUnitId), std::move(rewardedUnitId)}) {}

  std::shared_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
  RewardedVideo& rewardedVideo() override { return rewarded_; }
  const std::string& interstitialUnitId() const override { return ids_.interstitialUnitId; }
  const std::string& rewardedUnitId() const override { return ids_.rewardedUnitId; }
  void advance(float dt) override;

 private:
  AdSettings ids_;
  OfflineRewardedVideo rewarded_;
};

}  // namespace kelso
