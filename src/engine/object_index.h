#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object_record.h"

namespace kelso {

// Name and tag look-ups: each list holds the records in creation order.
struct ObjectIndex {
  std::unordered_map<std::string, std::vector<ObjectRecord*>> byName;
  std::unordered_map<std::string, std::vector<ObjectRecord*>> byTag;
  std::vector<ObjectRecord*> order;  // every live record in creation order
  // The running records (started, active through their parents) in creation order, one list per
  // callback, each holding those with a behaviour whose class has its own version of it; and a
  // count of their changes, so that a pass notices when a callback changed its list.
  std::vector<ObjectRecord*> running[kCallbackPasses];
  uint64_t runningEdits = 0;

  // Creation order.
  static bool earlier(const ObjectRecord* a, const ObjectRecord* b) { return a->serial < b->serial; }
  static void insert(std::vector<ObjectRecord*>& v, ObjectRecord* r) {
    auto it = std::lower_bound(v.begin(), v.end(), r, earlier);
    v.insert(it, r);
  }
  static void erase(std::vector<ObjectRecord*>& v, ObjectRecord* r) {
    auto it = std::lower_bound(v.begin(), v.end(), r, earlier);
    if (it != v.end() && *it == r) v.erase(it);
  }
  void add(ObjectRecord* r) {
    insert(byName[r->name], r);
    insert(byTag[r->tag], r);
    order.push_back(r);
  }
  void remove(ObjectRecord* r) {
    erase(byName[r->name], r);
    erase(byTag[r->tag], r);
    setRunning(r, false);
  }
  void setRunning(ObjectRecord* r, bool on) {
    if (r->running == on) return;
    r->running = on;
    ++runningEdits;
    for (int p = 0; p < kCallbackPasses; ++p)
      if (!r->passes[p].empty()) on ? insert(running[p], r) : erase(running[p], r);
  }
  // A behaviour was added to the record: it joins the lists of the callbacks it brings.
  void joinPasses(ObjectRecord* r, Behaviour* b, const ClassInfo& c) {
    const bool brings[kCallbackPasses] = {c.stepsItself, c.updatesItself};
    for (int p = 0; p < kCallbackPasses; ++p) {
      if (!brings[p]) continue;
      r->passes[p].push_back(b);
      if (r->passes[p].size() == 1 && r->running) {
        ++runningEdits;
        insert(running[p], r);
      }
    }
  }
};

}  // namespace kelso
