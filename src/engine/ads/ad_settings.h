#pragma once
// The advertising account's unit identifiers. They are settings, not code: the defaults are
// test units, and KELSO_AD_INTERSTITIAL_ID / KELSO_AD_REWARDED_ID override them.
#include <string>

#include "engine/environment.h"

namespace kelso {

struct AdSettings {
  std::string interstitialUnitId = "kelso-test-interstitial";
  std::string rewardedUnitId = "kelso-test-rewarded";

  // The defaults with every variable that is set (and not empty) taking their place.
  static AdSettings fromEnvironment(const EnvLookup& env = systemEnv);
};

}  // namespace kelso
