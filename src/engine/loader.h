#pragma once
// Builds objects from scene and template descriptions.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/behaviour.h"
#include "platform/object.h"

namespace kelso {

class Engine;
struct TemplateData;

struct Loader {
  Engine& engine;
  std::string file;  // named in every message

  // Builds a whole scene file's objects; fields are applied once all of them exist.
  void buildScene(const nlohmann::json& scene);
  // One copy of a template, named "<name>(Clone)" unless `nameOverride` is given.
  GameObject buildCopy(const TemplateData& t, const Vec3& pos, const Quat& rot, const std::string* nameOverride = nullptr);
  // Builds and discards a copy to check a template's entries.
  void check(const TemplateData& t);

 private:
  struct Fields;
  GameObject buildObject(const nlohmann::json& j, GameObject parent, const std::string& path, std::vector<Fields>& fields,
                         std::vector<GameObject>& made);
  GameObject placeTemplate(const nlohmann::json& j, const std::string& path, std::vector<Fields>& fields, std::vector<GameObject>& made);
  void applyFields(const std::vector<Fields>& fields, const std::vector<GameObject>& made);
  void expandLevel(const nlohmann::json& level, std::vector<Fields>& fields, std::vector<GameObject>& made);
  void readBlocks(const nlohmann::json& scene);
  void checkBehaviours(const std::vector<GameObject>& made);
  [[noreturn]] void fail(const std::string& path, const std::string& what) const;
};

// Reads one block of a scene file with its registered reader; messages name `file` and the
// entry. The loader uses it for every block; tests read the data files' blocks with it.
std::unique_ptr<SceneBlock> readSceneBlock(const SceneBlockInfo& info, const nlohmann::json& block, const std::string& file);

}  // namespace kelso
