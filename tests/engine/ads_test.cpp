/*
 * Drives the offline and the simulated ad services by hand through advance(), so delays and show
 * times pass without real waiting. A Recorder hooked to the rewarded video logs its events, and
 * the tests compare the whole log, so a missing, repeated or misplaced event fails. Load and show
 * requests are made first and their events are expected only from later advances. The last test
 * stands apart and reads the ad settings from a map that plays the environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ads/ad_settings.h"
#include "engine/ads/offline_ads.h"
#include "engine/ads/simulated_ads.h"

namespace kelso {
namespace {

using Ev = RewardedEvent;

// Records every event of a rewarded video, with the advance time at which it fired.
struct Recorder {
  // Parallel to `times`: both grow together in the handler, so one index gives an event and its
  // moment.
  std::vector<Ev> events;
  std::vector<float> times;
  float now = 0;

  // The handlers keep a pointer to this Recorder, so it must stay in place while the video can
  // still fire. Event kinds that no test expects are attached too, so that a stray one shows up in
  // the log.
  void attach(RewardedVideo& video) {
    for (Ev ev : {Ev::Loaded, Ev::FailedToLoad, Ev::Opened, Ev::Started, Ev::Rewarded, Ev::Closed, Ev::LeftApplication}) {
      video.on(ev, [this, ev] {
        events.push_back(ev);
        times.push_back(now);
      });
    }
  }
  void run(AdService& ads, float seconds, float dt = 0.1f) {
    // Adding 0.5 before the cast rounds to the nearest step count, so a quotient just under a
    // whole number loses no step: 0.3 s at 0.1 s makes 3.
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
      // The clock moves first, so an event is stamped with the end of the step in which it fired.
      now += dt;
      ads.advance(dt);
    }
  }
};

const AdRequest kRequest{"SIMULATOR"};

TEST(OfflineAds, NothingLoadsAndEveryRewardedLoadFailsAtTheNextAdvance) {
  OfflineAdService ads("inter-id", "reward-id");
  EXPECT_EQ(ads.interstitialUnitId(), "inter-id");
  EXPECT_EQ(ads.rewardedUnitId(), "reward-id");

  auto inter = ads.createInterstitial("inter-id");
  EXPECT_EQ(inter->unitId(), "inter-id");
  inter->load(AdRequest{});

  RewardedVideo& video = ads.rewardedVideo();
  // Both calls must give the same object; otherwise handlers attached through one reference would
  // miss events caused through another.
  EXPECT_EQ(&video, &ads.rewardedVideo());
  Recorder rec;
  rec.attach(video);
  video.load(kRequest, "reward-id");
  EXPECT_TRUE(rec.events.empty());  // never from inside load()
  rec.run(ads, 0.1f);
  EXPECT_EQ(rec.events, std::vector<Ev>{Ev::FailedToLoad});

  // Further time and both show() calls must add nothing: one load gives one failure and no retry.
  rec.run(ads, 5);
  inter->show();
  video.show();
  rec.run(ads, 1);
  EXPECT_FALSE(inter->isLoaded());
  EXPECT_FALSE(inter->showing());
  EXPECT_FALSE(video.isLoaded());
  EXPECT_FALSE(video.showing());
  EXPECT_EQ(rec.events, std::vector<Ev>{Ev::FailedToLoad});
}

TEST(SimulatedAds, RewardedVideoLoadsAfterTheDelayAndPlaysItsEventsInOrder) {
  SimulatedAdService ads(AdSettings{}, 0.5f, 3.0f);
  RewardedVideo& video = ads.rewardedVideo();
  Recorder rec;
  rec.attach(video);
  std::vector<std::string> closedOrder;
  // This is a second handler for Closed beside the Recorder's. Both are checked below, so on() has
  // to add a handler and not replace the earlier one.
  video.on(Ev::Closed, [&] { closedOrder.push_back("second"); });

  video.show();  // nothing loaded: nothing happens
  rec.run(ads, 1);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_FALSE(video.showing());

  video.load(kRequest, "reward-id");
  rec.run(ads, 0.3f);
  EXPECT_FALSE(video.isLoaded());
  // The two runs straddle the 0.5 s delay: not loaded at 0.3 s, loaded by 0.6 s.
  rec.run(ads, 0.3f);
  EXPECT_TRUE(video.isLoaded());
  EXPECT_EQ(rec.events, std::vector<Ev>{Ev::Loaded});

  video.show();
  EXPECT_TRUE(video.showing());
  // Showing uses up the load, so another show needs another load.
  EXPECT_FALSE(video.isLoaded());
  EXPECT_EQ(ads.showingUnit(), "reward-id");
  EXPECT_EQ(rec.events.size(), 1u);  // never from inside show()
  const float shownAt = rec.now;
  rec.run(ads, 5);
  EXPECT_EQ(rec.events, (std::vector<Ev>{Ev::Loaded, Ev::Opened, Ev::Started, Ev::Rewarded, Ev::Closed}));
  // Index 3 is Rewarded in the list just compared. The small allowance covers rounding in the
  // clock, which is a sum of many 0.1f steps.
  EXPECT_GE(rec.times[3] - shownAt, 3.0f - 1e-4f);  // the reward comes when the video has run
  EXPECT_EQ(closedOrder, std::vector<std::string>{"second"});
  EXPECT_FALSE(video.showing());
  EXPECT_FALSE(video.isLoaded());
  EXPECT_EQ(ads.showingUnit(), std::nullopt);
}

TEST(SimulatedAds, ClosedHandlerCanLoadTheNextVideoAndClosingEarlySkipsTheReward) {
  SimulatedAdService ads(AdSettings{}, 0.5f, 3.0f);
  RewardedVideo& video = ads.rewardedVideo();
  Recorder rec;
  rec.attach(video);
  // As the game does: after a close, load the next one unless one is loaded.
  video.on(Ev::Closed, [&] {
    // This load runs inside the Closed callback, so the service must accept a new request while it
    // is still reporting the old one.
    if (!video.isLoaded()) video.load(kRequest, "reward-id");
  });
  video.load(kRequest, "reward-id");
  rec.run(ads, 1);
  video.show();
  rec.run(ads, 0.2f);
  // Only 0.2 s of the 3 s have run: Opened and Started are out, the reward is not. The next second
  // outlasts the 0.5 s delay, which gives the final Loaded.
  ads.closeAll();
  rec.run(ads, 1);
  EXPECT_EQ(rec.events, (std::vector<Ev>{Ev::Loaded, Ev::Opened, Ev::Started, Ev::Closed, Ev::Loaded}));
  EXPECT_TRUE(video.isLoaded());
}

TEST(SimulatedAds, InterstitialLoadsShowsAndCloses) {
  SimulatedAdService ads(AdSettings{"inter-id", "reward-id"}, 0.5f, 3.0f);
  Recorder rec;
  auto inter = ads.createInterstitial("inter-id");
  inter->show();
  EXPECT_FALSE(inter->showing());
  inter->load(AdRequest{});
  rec.run(ads, 0.3f);
  EXPECT_FALSE(inter->isLoaded());
  rec.run(ads, 0.3f);
  ASSERT_TRUE(inter->isLoaded());

  inter->show();
  EXPECT_TRUE(inter->showing());
  EXPECT_FALSE(inter->isLoaded());
  EXPECT_EQ(ads.showingUnit(), "inter-id");
  // 2.5 s is short of the 3 s show time, and the following second carries it past to 3.5 s.
  rec.run(ads, 2.5f);
  EXPECT_TRUE(inter->showing());
  rec.run(ads, 1);
  EXPECT_FALSE(inter->showing());  // closed by itself after showSeconds

  inter->load(AdRequest{});
  rec.run(ads, 1);
  inter->show();
  ads.closeAll();  // the player clicked the card
  EXPECT_FALSE(inter->showing());

  // The game drops its interstitial at the next scene start; the service copes.
  inter.reset();
  // The new interstitial has had no load() of its own, so even a second, twice the delay, must
  // leave it unloaded.
  auto next = ads.createInterstitial("inter-id");
  rec.run(ads, 1);
  EXPECT_FALSE(next->isLoaded());
}

TEST(AdSettings, EnvironmentOverridesTheTestUnits) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string interstitial, rewarded;
  };
  // A variable that is set but empty counts as unset. The last case mixes both: the interstitial
  // keeps its default while the rewarded id is replaced.
  const std::vector<Case> cases = {
      {{}, "kelso-test-interstitial", "kelso-test-rewarded"},
      {{{"KELSO_AD_INTERSTITIAL_ID", "i-1"}, {"KELSO_AD_REWARDED_ID", "r-1"}}, "i-1", "r-1"},
      {{{"KELSO_AD_INTERSTITIAL_ID", ""}, {"KELSO_AD_REWARDED_ID", "r-2"}}, "kelso-test-interstitial", "r-2"},
  };
  for (const auto& c : cases) {
    // The returned pointer reaches into the map copied into this lambda, so it is valid as long as
    // the lambda lives. Null reports an unset variable, as getenv does.
    AdSettings s = AdSettings::fromEnvironment([vars = c.env](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(s.interstitialUnitId, c.interstitial);
    EXPECT_EQ(s.rewardedUnitId, c.rewarded);
  }
}

}  // namespace
}  // namespace kelso
