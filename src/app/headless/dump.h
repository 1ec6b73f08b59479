#pragma once
// The state at the end of a headless run as JSON: the progress record, the scene, the
// swordsman's coins and position, the HUD and dialogue texts and every active object.
#include <string>

#include <nlohmann/json.hpp>

namespace kelso {
class Engine;
}

namespace kelso::headless {

nlohmann::ordered_json makeDump(Engine& engine);
// Replaces `path` whole (temporary file, then rename); throws StorageError naming the file.
void writeDump(Engine& engine, const std::string& path);

}  // namespace kelso::headless
