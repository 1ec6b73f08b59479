#pragma once
// Composed models: what an object is drawn as, put together from unit meshes, read from
// data/models.json. A model belongs to an object by its name (a spawned copy's without
// "(Clone)"), else by the class of its first behaviour, else by its tag; its parts are placed in
// the box of the object's shape hint (x, y, z from -0.5 to 0.5, z the way it faces), so that a
// bigger enemy of a class is the same figure, bigger.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/window/meshes.h"
#include "app/window/world_looks.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace kelso::window {

// The colour of a part: the object's own, a shade of it, or fixed.
enum class PartPaint { Body, Dark, Light, Fixed };

struct ModelPart {
  MeshKind mesh = MeshKind::Box;
  Vec3 at, size = Vec3::one();
  Quat turn;
  PartPaint paint = PartPaint::Body;
  Color color;                     // for Fixed
  std::optional<Surface> surface;  // the object's own unless given
  // Where the part goes while the swordsman swings (the sword), if it moves then.
  std::optional<Vec3> swingAt;
  std::optional<Quat> swingTurn;
};

struct Model {
  std::vector<ModelPart> parts;
  bool facesSwordsman = false;  // turned toward him (enemies that never turn)
};

class ModelTable {
 public:
  ModelTable() = default;
  // Throws DataError naming the file and the entry that is wrong.
  static ModelTable load(const std::filesystem::path& file);
  static ModelTable parse(const std::string& text, const std::string& where);

  // The model of an object of this name, first behaviour class and tag, or null.
  const Model* find(const std::string& name, const std::string& behaviourClass, const std::string& tag) const;
  const std::map<std::string, Model>& models() const { return models_; }

 private:
  std::map<std::string, Model> models_;
  std::map<std::string, std::string> byName_, byClass_, byTag_;
};

}  // namespace kelso::window
