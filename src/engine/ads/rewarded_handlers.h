#pragma once
// The handlers registered on a rewarded video, by event, in registration order.
#include <array>
#include <vector>

#include "platform/services.h"

namespace kelso {

class RewardedHandlers {
 public:
  void add(RewardedEvent ev, RewardedVideo::Handler handler);
  // Calls every handler of the event in registration order. A handler may register more
  // handlers or load again; those registered during the call run from the next event on.
  void fire(RewardedEvent ev);

 private:
  static constexpr size_t kEvents = static_cast<size_t>(RewardedEvent::LeftApplication) + 1;
  std::array<std::vector<RewardedVideo::Handler>, kEvents> handlers_;
};

}  // namespace kelso
