#pragma once
// A template as loaded: its JSON, and once checked the description every copy is built from.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object_desc.h"

namespace kelso {

struct TemplateData {
  TemplateData(std::string name_, std::string file_, nlohmann::json desc_)
      : name(std::move(name_)), file(std::move(file_)), desc(std::move(desc_)) {}

  std::string name;
  std::string file;                                            // where it was defined, for messages
  nlohmann::json desc;                                         // merged over its base once checked; `built` points into it
  std::string where = file + ": template \"" + name + "\": ";  // begins its messages
  std::string cloneName = name + "(Clone)";
  std::unique_ptr<ObjectDesc> built;  // read from `desc` when the template is checked
};

}  // namespace kelso
