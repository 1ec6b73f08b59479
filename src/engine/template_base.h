#pragma once
// A template that names a "base" is that base's description with its own entries merged over it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/template_data.h"

namespace kelso {

// Replaces each of `added`'s descriptions by its merged one; bases are looked up in `all` and may
// come from any file added so far. An unknown base, a cycle or a bad entry throws DataError.
void resolveTemplateBases(const std::map<std::string, std::unique_ptr<TemplateData>>& all, const std::vector<TemplateData*>& added);

}  // namespace kelso
