/*
 * Collects the progress record and the state of the live scene into one ordered JSON object, then
 * writes it as indented text. makeDump reads the engine and touches no file; writeDump calls it,
 * and passes a storage failure on with the path added.
 */
#include "app/headless/dump.h"

#include "app/headless/progress_json.h"
#include "engine/engine.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/storage_error.h"
#include "player/my_move.h"
#include "state/names.h"

namespace kelso::headless {

namespace {

nlohmann::ordered_json vecToJson(const Vec3& v) {
  return {floatToJson(v.x), floatToJson(v.y), floatToJson(v.z)};
}

// Gives JSON null when the object or its text is missing, so that a reader can tell an absent text
// from an empty one.
nlohmann::ordered_json textOf(Engine& engine, const char* name) {
  GameObject obj = engine.find(name);
  if (!obj || !obj.text()) return nullptr;
  return obj.text()->text;
}

}  // namespace

nlohmann::ordered_json makeDump(Engine& engine) {
  nlohmann::ordered_json dump = progressToJson();
  dump["scene"] = engine.sceneName();
  GameObject swordsman = engine.find(names::kSwordsman);
  // A scene without the swordsman still dumps: pubMoney and position keep their keys and hold
  // null.
  MyMove* move = swordsman ? swordsman.behaviour<MyMove>() : nullptr;
  dump["pubMoney"] = move ? nlohmann::ordered_json(move->pubMoney) : nlohmann::ordered_json(nullptr);
  dump["position"] = swordsman ? vecToJson(swordsman.position()) : nlohmann::ordered_json(nullptr);
  dump["hud"] = textOf(engine, names::kStatusText);
  dump["serif"] = textOf(engine, names::kSerif);
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (GameObject obj : engine.allObjects()) {
    if (!obj.active()) continue;
    objects.push_back({{"name", obj.name()}, {"tag", obj.tag()}, {"position", vecToJson(obj.position())}});
  }
  dump["objects"] = std::move(objects);
  return dump;
}

void writeDump(Engine& engine, const std::string& path) {
  // Invalid UTF-8 in a text must not lose the whole dump.
  std::string text = makeDump(engine).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  // The temporary file is removed again whatever step fails, so a failed dump leaves nothing.
  try {
    replaceFileDurably(path, text);
  } catch (const StorageError& e) {
    // The same type is thrown again, so callers need to catch only StorageError.
    throw StorageError("dump " + path + ": " + e.what());
  }
}

}  // namespace kelso::headless
