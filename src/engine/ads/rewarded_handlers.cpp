#include "engine/ads/rewarded_handlers.h"

#include <utility>

namespace kelso {

void RewardedHandlers::add(RewardedEvent ev, RewardedVideo::Handler handler) {
  handlers_[static_cast<size_t>(ev)].push_back(std::move(handler));
}

void RewardedHandlers::fire(RewardedEvent ev) {
  auto& list = handlers_[static_cast<size_t>(ev)];
  // By index over the count at the start, with a copy of each handler: a handler that registers
  // another one may grow the list under us.
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    RewardedVideo::Handler handler = list[i];
    if (handler) handler();
  }
}

}  // namespace kelso
