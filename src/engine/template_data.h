#pragma once
// A template as loaded: its description, kept to be copied whole at every spawn.
#include <string>

#include <nlohmann/json.hpp>

namespace kelso {

struct TemplateData {
  std::string name;
  std::string file;  // where it was defined, for messages
  nlohmann::json desc;
};

}  // namespace kelso
