#pragma once
// What the logic asks of the engine: finding, spawning and removing objects, scenes, time,
// input, the log and the services.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/resources.h"
#include "platform/services.h"

namespace kelso {

class SceneBlock;

class World {
 public:
  virtual ~World() = default;

  // The first active object with this exact name in creation order, or a null handle.
  virtual GameObject find(const std::string& name) = 0;
  // All active objects with this exact tag, in creation order.
  virtual std::vector<GameObject> collectByTag(const std::string& tag) = 0;
  virtual size_t countByTag(const std::string& tag) = 0;
  // A copy of the template named "<template>(Clone)"; exists at once, starts before its first
  // physics step or frame.
  virtual GameObject spawn(const TemplateRef& tmpl, const Vec3& pos, const Quat& rot) = 0;
  virtual TemplateRef templateNamed(const std::string& name) = 0;
  // Removal at the end of the frame, or at the end of the frame in which `delay` has run out.
  virtual void destroy(GameObject obj, float delay = 0) = 0;
  // Loads the scene at the end of the frame.
  virtual void loadScene(const std::string& name) = 0;
  virtual const std::string& sceneName() const = 0;
  // The scene file's block under `key` as its registered reader made it, or null when the scene
  // has none.
  virtual const SceneBlock* sceneBlock(const std::string& key) const = 0;
  // Runs a public handler by name on the first behaviour that has it; false if none has.
  virtual bool callHandler(const std::string& handler) = 0;

  virtual void log(const std::string& line) = 0;

  virtual float deltaTime() const = 0;
  virtual float fixedDeltaTime() const = 0;
  virtual bool keyHeld(Key k) const = 0;
  virtual bool keyPressed(Key k) const = 0;   // went down this frame
  virtual bool keyReleased(Key k) const = 0;  // went up this frame

  virtual Random& random() = 0;
  virtual PrefStore& prefs() = 0;
  virtual AdService& ads() = 0;
  virtual Language language() const = 0;
  virtual LocalDate today() const = 0;
};

}  // namespace kelso
