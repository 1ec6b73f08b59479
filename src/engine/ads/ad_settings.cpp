/*
 * Starts from the built-in units and replaces each one separately, so setting one variable leaves
 * the other default alone.
 */
#include "engine/ads/ad_settings.h"

namespace kelso {

AdSettings AdSettings::fromEnvironment(const EnvLookup& env) {
  AdSettings settings;
  if (auto id = envValue(env, "KELSO_AD_INTERSTITIAL_ID")) settings.interstitialUnitId = *id;
  if (auto id = envValue(env, "KELSO_AD_REWARDED_ID")) settings.rewardedUnitId = *id;
  return settings;
}

}  // namespace kelso
