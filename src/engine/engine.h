#pragma once
// The engine: owns the objects of the current scene, the templates, the frame loop, the
// physics world and the services. The app and the tests drive it; the logic sees World.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object_record.h"
#include "platform/behaviour.h"
#include "platform/services.h"
#include "platform/world.h"

namespace kelso {

class PhysicsWorld;
struct ContactEvent;
struct TemplateData;
struct ObjectIndex;

struct EngineConfig {
  std::string dataDir = "data";  // holds scenes/ and templates/
  uint64_t seed = 1;
  Language language = Language::English;
  LocalDate date;
  std::unique_ptr<PrefStore> prefs;                 // default: an in-memory store
  std::unique_ptr<AdService> ads;                   // default: the offline service
  std::function<void(const std::string&)> logSink;  // default: drop
};

class Engine final : public World {
 public:
  static constexpr float kFixedStep = 0.02f;

  explicit Engine(EngineConfig cfg);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  ClassRegistry& classes() { return classes_; }

  // Data. Errors throw DataError naming the file and the entry.
  void loadTemplates();                                                          // every file in dataDir/templates
  void addTemplates(const std::string& jsonText, const std::string& fileLabel);  // tests
  // Completes (merges each over its base) and checks the templates added since the last check;
  // every scene load does it too, and a template is spawned whole only after it.
  void checkTemplates();
  void loadSceneNow(const std::string& name);                                                                   // dataDir/scenes/NAME.json
  void loadSceneText(const std::string& jsonText, const std::string& name, const std::string& fileLabel = "");  // tests
  bool hasTemplate(const std::string& name) const;

  // Building objects from code (tests, the loader).
  GameObject createObject(const std::string& name, const std::string& tag = "Untagged", GameObject parent = {});
  Behaviour* addBehaviour(GameObject obj, const std::string& className);
  Behaviour* addBehaviour(GameObject obj, const ClassInfo& info);  // a class already looked up
  template <class T>
  T* addBehaviour(GameObject obj, const std::string& className) {
    return dynamic_cast<T*>(addBehaviour(obj, className));
  }
  RigidBody* addRigidBody(GameObject obj, const RigidBodySettings& s = {});
  void addCollider(GameObject obj, const Collider& c);
  Animator* addAnimator(GameObject obj);
  AudioSource* addAudioSource(GameObject obj);
  TextWidget* addText(GameObject obj);
  ImageWidget* addImage(GameObject obj);
  Button* addButton(GameObject obj);
  ParticleEffect* addParticles(GameObject obj);

  // The loop. A frame: input, start-ups, physics steps (start-ups, fixedUpdate, world step,
  // events), update, removals, scene load.
  void frame(float dt);
  void setKey(Key k, bool down);  // takes effect at the next frame's input
  // Queued button presses, run at the next frame's input, in order.
  void pressHandler(const std::string& handler);
  // Whether callHandler would find a behaviour that owns the handler.
  bool hasHandler(const std::string& handler) const;
  // Runs the handler on the first behaviour of `target` that has it (a button bound to a named
  // object); false if none of its behaviours has it.
  bool callHandlerOn(GameObject target, const std::string& handler);
  // Texts shown to the player that load after this are in `lang` (the window's language switch).
  void setLanguage(Language lang) { language_ = lang; }
  // A solid contact or trigger entry between two objects, both sides' handlers, at once, the
  // object made first told first, as for a pair the physics reports.
  void simulateContact(GameObject a, GameObject b, bool trigger);
  double time() const { return time_; }
  uint64_t frameCount() const { return frames_; }

  // Every object of the scene in creation order (dead ones skipped).
  std::vector<GameObject> allObjects() const;
  size_t objectCount() const;
  PhysicsWorld& physics() { return *physics_; }
  const ShapeHint& shapeHint(GameObject obj) const;

  // World
  GameObject find(const std::string& name) override;
  std::vector<GameObject> collectByTag(const std::string& tag) override;
  size_t countByTag(const std::string& tag) override;
  GameObject spawn(const TemplateRef& tmpl, const Vec3& pos, const Quat& rot) override;
  TemplateRef templateNamed(const std::string& name) override;
  void destroy(GameObject obj, float delay = 0) override;
  void loadScene(const std::string& name) override;
  const std::string& sceneName() const override { return sceneName_; }
  bool callHandler(const std::string& handler) override;
  const SceneBlock* sceneBlock(const std::string& key) const override;
  void log(const std::string& line) override;
  float deltaTime() const override { return dt_; }
  float fixedDeltaTime() const override { return kFixedStep; }
  bool keyHeld(Key k) const override;
  bool keyPressed(Key k) const override;
  bool keyReleased(Key k) const override;
  Random& random() override { return *random_; }
  PrefStore& prefs() override { return *prefs_; }
  AdService& ads() override { return *ads_; }
  Language language() const override { return language_; }
  LocalDate today() const override { return date_; }

  // Engine-side hooks the object handles call.
  void onRenamed(ObjectRecord* r, const std::string& oldName);
  void onRetagged(ObjectRecord* r, const std::string& oldTag);
  void onActiveChanged(ObjectRecord* r);
  void onPoseChanged(ObjectRecord* r);
  void onCollidersChanged(ObjectRecord* r);
  void onScaleChanged(ObjectRecord* r);

 private:
  struct Pending;
  friend struct Loader;

  ObjectRecord* newRecord();
  void freeRecord(ObjectRecord* r);
  void runStartups();
  void runCallback(CallbackPass pass);
  // Puts the record in or out of the running list by its state now.
  void refreshRunning(ObjectRecord* r);
  void physicsStep();
  void dispatch(const std::vector<ContactEvent>& events);
  void processRemovals();
  void clearScene();
  void flushBodies();
  void addBodyIfNeeded(ObjectRecord* r);
  void removeBody(ObjectRecord* r, std::vector<ContactEvent>& out);
  GameObject instantiate(const TemplateData& t, const Vec3& pos, const Quat& rot);
  void discard(const std::vector<GameObject>& objs);

  EngineConfig cfg_;
  ClassRegistry classes_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<Random> random_;
  Language language_;
  LocalDate date_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<ObjectIndex> index_;
  std::unique_ptr<Pending> pending_;
  std::map<std::string, std::unique_ptr<TemplateData>> templates_;
  std::vector<TemplateData*> checkTemplates_;
  std::map<std::string, std::unique_ptr<SceneBlock>> blocks_;  // the scene file's blocks, by key
  std::vector<std::unique_ptr<ObjectRecord>> pool_;
  std::vector<ObjectRecord*> freeList_;
  std::vector<ContactEvent> stepEvents_;  // the events of the physics step being dispatched
  std::string sceneName_;
  uint64_t nextSerial_ = 1;
  double time_ = 0;
  double physicsAcc_ = 0;
  float dt_ = 0;
  uint64_t frames_ = 0;
  bool keyHeld_[4] = {};
  bool keyPrev_[4] = {};
  bool keyNext_[4] = {};
};

}  // namespace kelso
