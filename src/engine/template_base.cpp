// Merging follows JSON merge patches: objects merge entry by entry, any other value (a list, a
// text, a number) replaces the base's, and null removes the base's entry. Lists are never merged
// item by item, since an item's place in a list (a collider, a behaviour) carries no name.
#include "engine/template_base.h"

#include <algorithm>

#include "platform/behaviour.h"

namespace kelso {

using nlohmann::json;

namespace {

struct Resolver {
  const std::map<std::string, std::unique_ptr<TemplateData>>& all;
  std::vector<const TemplateData*> chain;  // the templates being resolved, derived first

  [[noreturn]] void fail(const TemplateData& t, const std::string& what) const { throw DataError(t.where + what); }

  void merge(json& into, const json& own, const std::string& path, const TemplateData& t) const {
    for (auto it = own.begin(); it != own.end(); ++it) {
      const std::string where = path.empty() ? it.key() : path + "." + it.key();
      if (it->is_null()) {
        if (!into.contains(it.key())) fail(t, "entry \"" + where + "\" is null, but the base has no such entry to remove");
        into.erase(it.key());
      } else if (it->is_object() && into.contains(it.key()) && into[it.key()].is_object()) {
        merge(into[it.key()], *it, where, t);
      } else {
        into[it.key()] = *it;
      }
    }
  }

  void resolve(TemplateData& t) {
    auto b = t.desc.find("base");
    if (b == t.desc.end()) return;
    if (!b->is_string()) fail(t, "\"base\" must be a template name, found " + b->dump());
    const std::string baseName = b->get<std::string>();
    auto found = all.find(baseName);
    if (found == all.end()) fail(t, "unknown base template \"" + baseName + "\"");
    TemplateData& base = *found->second;
    chain.push_back(&t);
    if (std::find(chain.begin(), chain.end(), &base) != chain.end()) {
      std::string cycle;
      for (auto it = std::find(chain.begin(), chain.end(), &base); it != chain.end(); ++it) cycle += (*it)->name + " -> ";
      fail(t, "its bases form a cycle: " + cycle + base.name);
    }
    resolve(base);
    chain.pop_back();
    json own = std::move(t.desc);
    own.erase("base");
    t.desc = base.desc;
    merge(t.desc, own, "", t);
  }
};

}  // namespace

void resolveTemplateBases(const std::map<std::string, std::unique_ptr<TemplateData>>& all, const std::vector<TemplateData*>& added) {
  Resolver r{all, {}};
  for (TemplateData* t : added) r.resolve(*t);
}

}  // namespace kelso
