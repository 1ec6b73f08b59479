#pragma once
// Builds objects from scene and template files: each object's JSON is read into its description
// (object_reader.h), then built from it. A template keeps its description, so a spawn only builds.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object_reader.h"
#include "platform/behaviour.h"
#include "platform/object.h"

namespace kelso {

class Engine;
struct TemplateData;

struct Loader {
  Engine& engine;
  const std::string* file;  // named in every message

  // Builds a whole scene file's objects; fields are applied once all of them exist.
  void buildScene(const nlohmann::json& scene);
  // One copy of a template, named "<name>(Clone)".
  GameObject buildCopy(const TemplateData& t, const Vec3& pos, const Quat& rot);
  // Reads a template's description and builds and discards a copy from it, to check its entries;
  // the template keeps the description for its copies.
  void check(TemplateData& t);

 private:
  struct Fields;
  ObjectReader reader() const;
  // The template's kept description, or one read now into `scratch` if it has none yet.
  const ObjectDesc& described(const TemplateData& t, std::optional<ObjectDesc>& scratch) const;
  GameObject build(const ObjectDesc& d, GameObject parent, std::vector<Fields>& fields, std::vector<GameObject>& made);
  GameObject place(const PlacementDesc& p, std::vector<GameObject>& made);
  void applyFields(const std::vector<Fields>& fields, const std::vector<GameObject>& made);
  void expandLevel(const nlohmann::json& level, std::vector<GameObject>& made);
  void readBlocks(const nlohmann::json& scene);
  void checkBehaviours(const std::vector<GameObject>& made);
  [[noreturn]] void fail(const std::string& path, const std::string& what) const;
};

// Reads one block of a scene file with its registered reader; messages name `file` and the
// entry. The loader uses it for every block; tests read the data files' blocks with it.
std::unique_ptr<SceneBlock> readSceneBlock(const SceneBlockInfo& info, const nlohmann::json& block, const std::string& file);

}  // namespace kelso
