// The engine's object store, indexes, frame loop, spawning and removal.
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/ads/offline_ads.h"
#include "engine/object_index.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/random.h"
#include "engine/template_data.h"

namespace kelso {

struct Engine::Pending {
  std::vector<GameObject> startups;
  std::vector<GameObject> bodies;
  std::vector<GameObject> removals;
  std::vector<std::pair<GameObject, double>> delayed;
  std::vector<std::string> handlers;
  std::string scene;
  bool sceneRequested = false;
};

Engine::Engine(EngineConfig cfg)
    : cfg_(std::move(cfg)),
      language_(cfg_.language),
      date_(cfg_.date),
      physics_(std::make_unique<PhysicsWorld>()),
      index_(std::make_unique<ObjectIndex>()),
      pending_(std::make_unique<Pending>()) {
  prefs_ = cfg_.prefs ? std::move(cfg_.prefs) : std::make_unique<MemoryPrefStore>();
  ads_ = cfg_.ads ? std::move(cfg_.ads) : std::make_unique<OfflineAdService>(AdSettings{});
  random_ = std::make_unique<SeededRandom>(cfg_.seed);
}

Engine::~Engine() {
  clearScene();
}

// ---------------------------------------------------------------- objects

ObjectRecord* Engine::newRecord() {
  ObjectRecord* r;
  if (!freeList_.empty()) {
    r = freeList_.back();
    freeList_.pop_back();
  } else {
    pool_.push_back(std::make_unique<ObjectRecord>());
    r = pool_.back().get();
  }
  uint32_t gen = r->gen;
  *r = ObjectRecord{};
  r->gen = gen;
  r->live = true;
  r->engine = this;
  r->serial = nextSerial_++;
  return r;
}

void Engine::freeRecord(ObjectRecord* r) {
  index_->remove(r);
  r->behavioursOwned.clear();
  r->live = false;
  ++r->gen;
  freeList_.push_back(r);
}

GameObject Engine::createObject(const std::string& name, const std::string& tag, GameObject parent) {
  ObjectRecord* r = newRecord();
  r->name = name;
  r->tag = tag;
  index_->add(r);
  GameObject h = r->handle();
  if (parent.alive()) {
    r->parent = parent;
    parent.record()->children.push_back(h);
  }
  return h;
}

Behaviour* Engine::addBehaviour(GameObject obj, const std::string& className) {
  const ClassInfo* info = classes_.find(className);
  if (!info) throw DataError("unknown behaviour class \"" + className + "\"");
  return addBehaviour(obj, *info);
}

Behaviour* Engine::addBehaviour(GameObject obj, const ClassInfo& info) {
  ObjectRecord* r = obj.record();
  if (!r) return nullptr;
  auto b = info.make();
  b->attach(this, obj, info.name);
  Behaviour* raw = b.get();
  r->behavioursOwned.push_back(std::move(b));
  r->behaviours.push_back(raw);
  r->classes.push_back(&info);
  index_->joinPasses(r, raw, info);
  if (r->behaviours.size() == 1) pending_->startups.push_back(obj);
  return raw;
}

RigidBody* Engine::addRigidBody(GameObject obj, const RigidBodySettings& s) {
  ObjectRecord* r = obj.record();
  if (!r) return nullptr;
  r->rigidBody = std::make_unique<RigidBody>(s);
  pending_->bodies.push_back(obj);
  return r->rigidBody.get();
}

void Engine::addCollider(GameObject obj, const Collider& c) {
  ObjectRecord* r = obj.record();
  if (!r) return;
  r->colliders.push_back(c);
  pending_->bodies.push_back(obj);
}

Animator* Engine::addAnimator(GameObject obj) {
  ObjectRecord* r = obj.record();
  if (!r) return nullptr;
  if (!r->animator) r->animator = std::make_unique<Animator>();
  return r->animator.get();
}

AudioSource* Engine::addAudioSource(GameObject obj) {
  ObjectRecord* r = obj.record();
  if (!r) return nullptr;
  r->audioOwned.push_back(std::make_unique<AudioSource>());
  r->audio.push_back(r->audioOwned.back().get());
  return r->audio.back();
}

template <class T>
static T* ensure(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return slot.get();
}
TextWidget* Engine::addText(GameObject obj) {
  return obj.record() ? ensure(obj.record()->text) : nullptr;
}
ImageWidget* Engine::addImage(GameObject obj) {
  return obj.record() ? ensure(obj.record()->image) : nullptr;
}
Button* Engine::addButton(GameObject obj) {
  return obj.record() ? ensure(obj.record()->button) : nullptr;
}
ParticleEffect* Engine::addParticles(GameObject obj) {
  return obj.record() ? ensure(obj.record()->particles) : nullptr;
}

const ShapeHint& Engine::shapeHint(GameObject obj) const {
  static const ShapeHint none;
  return obj.alive() ? obj.record()->hint : none;
}

std::vector<GameObject> Engine::allObjects() const {
  std::vector<GameObject> out;
  out.reserve(index_->order.size());
  for (ObjectRecord* r : index_->order)
    if (r->live) out.push_back(r->handle());
  return out;
}

size_t Engine::objectCount() const {
  size_t n = 0;
  for (ObjectRecord* r : index_->order) n += r->live ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- look-ups

GameObject Engine::find(const std::string& name) {
  auto it = index_->byName.find(name);
  if (it == index_->byName.end()) return {};
  for (ObjectRecord* r : it->second) {
    GameObject h = r->handle();
    if (h.active()) return h;
  }
  return {};
}

std::vector<GameObject> Engine::collectByTag(const std::string& tag) {
  std::vector<GameObject> out;
  auto it = index_->byTag.find(tag);
  if (it == index_->byTag.end()) return out;
  out.reserve(it->second.size());
  for (ObjectRecord* r : it->second) {
    GameObject h = r->handle();
    if (h.active()) out.push_back(h);
  }
  return out;
}

size_t Engine::countByTag(const std::string& tag) {
  auto it = index_->byTag.find(tag);
  if (it == index_->byTag.end()) return 0;
  size_t n = 0;
  for (ObjectRecord* r : it->second) n += r->handle().active() ? 1 : 0;
  return n;
}

void Engine::onRenamed(ObjectRecord* r, const std::string& oldName) {
  ObjectIndex::erase(index_->byName[oldName], r);
  ObjectIndex::insert(index_->byName[r->name], r);
}

void Engine::onRetagged(ObjectRecord* r, const std::string& oldTag) {
  ObjectIndex::erase(index_->byTag[oldTag], r);
  ObjectIndex::insert(index_->byTag[r->tag], r);
}

// ---------------------------------------------------------------- physics glue

namespace {
void subtree(ObjectRecord* r, std::vector<ObjectRecord*>& out) {
  out.push_back(r);
  for (const GameObject& c : r->children)
    if (c.alive()) subtree(c.record(), out);
}

// The bodies of an object and its children follow their poses, in the order subtree lists them;
// no list is built, as the swordsman with his sword moves every step.
void followPoses(ObjectRecord* r, PhysicsWorld& physics) {
  if (r->body) {
    GameObject h = r->handle();
    physics.setPose(r->body, h.position(), h.rotation());
  }
  for (const GameObject& c : r->children)
    if (c.alive()) followPoses(c.record(), physics);
}
}  // namespace

void Engine::addBodyIfNeeded(ObjectRecord* r) {
  if (r->body || (r->colliders.empty() && !r->rigidBody) || !r->handle().active()) return;
  GameObject h = r->handle();
  Vec3 scale = r->localScale;
  for (GameObject p = r->parent; p.alive(); p = p.parent()) scale = scaleEach(scale, p.localScale());
  r->body = physics_->addBody(h, r->serial, r->colliders, r->rigidBody.get(), h.position(), h.rotation(), scale);
  if (r->rigidBody) r->rigidBody->body = r->body;
}

void Engine::removeBody(ObjectRecord* r, std::vector<ContactEvent>& out) {
  if (!r->body) return;
  physics_->removeBody(r->body, out);
  r->body = nullptr;
  if (r->rigidBody) r->rigidBody->body = nullptr;
}

void Engine::refreshRunning(ObjectRecord* r) {
  index_->setRunning(r, r->live && r->started && r->handle().active());
}

void Engine::onActiveChanged(ObjectRecord* r) {
  std::vector<ObjectRecord*> all;
  subtree(r, all);
  std::vector<ContactEvent> ends;
  for (ObjectRecord* o : all) {
    refreshRunning(o);
    if (o->handle().active()) {
      if ((!o->colliders.empty() || o->rigidBody) && !o->body) pending_->bodies.push_back(o->handle());
      if (!o->started && !o->behaviours.empty()) pending_->startups.push_back(o->handle());
    } else {
      removeBody(o, ends);
    }
  }
  dispatch(ends);
  flushBodies();
}

void Engine::onPoseChanged(ObjectRecord* r) {
  // The common case, an enemy or a shot moving itself at the top of the scene: its local pose is
  // its world pose, with none to compose.
  if (r->children.empty() && !r->parent.alive()) {
    if (r->body) physics_->setPose(r->body, r->localPos, r->localRot);
    return;
  }
  followPoses(r, *physics_);
}

void Engine::onCollidersChanged(ObjectRecord* r) {
  // Without a body (inactive, or not joined yet) the new colliders are used when it joins.
  if (!r->body) return;
  std::vector<ContactEvent> ends;
  removeBody(r, ends);
  dispatch(ends);
  addBodyIfNeeded(r);
}

void Engine::onScaleChanged(ObjectRecord* r) {
  // A body's shapes keep the scale they were built at: a lock box scaled to the passage it
  // closes would stay a unit cube in the world's way. Rebuilt, its own and its children's.
  std::vector<ObjectRecord*> all, rebuilt;
  subtree(r, all);
  std::vector<ContactEvent> ends;
  for (ObjectRecord* o : all)
    if (o->body) {
      removeBody(o, ends);
      rebuilt.push_back(o);
    }
  dispatch(ends);
  for (ObjectRecord* o : rebuilt)
    if (o->handle().alive()) addBodyIfNeeded(o);
}

void Engine::flushBodies() {
  // Logic never runs inside a step, so joining here is still between steps; doing it before
  // start-ups lets a start-up set a fresh body's velocity.
  std::vector<GameObject> batch;
  batch.swap(pending_->bodies);
  for (const GameObject& h : batch)
    if (ObjectRecord* r = h.record()) addBodyIfNeeded(r);
}

void Engine::physicsStep() {
  flushBodies();

  // Kept between steps so that a step with contacts allocates nothing; nothing in a step's
  // handlers runs another step.
  std::vector<ContactEvent>& events = stepEvents_;
  events.clear();
  physics_->step(kFixedStep, events);
  physics_->forEachDynamic([](GameObject owner, const Vec3& pos, const Quat& rot) {
    ObjectRecord* r = owner.record();
    if (!r) return;
    // Write back without pushing the pose into the body again.
    if (r->parent.alive()) {
      GameObject p = r->parent;
      Quat pr = p.rotation();
      Vec3 ps = p.localScale();
      Vec3 rel = pr.inverse() * (pos - p.position());
      r->localPos = {ps.x ? rel.x / ps.x : 0, ps.y ? rel.y / ps.y : 0, ps.z ? rel.z / ps.z : 0};
      r->localRot = (pr.inverse() * rot).normalized();
    } else {
      r->localPos = pos;
      r->localRot = rot;
    }
    if (!r->children.empty()) r->engine->onPoseChanged(r);
  });
  dispatch(events);
}

void Engine::dispatch(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    GameObject sides[2] = {e.a, e.b};
    for (int s = 0; s < 2; ++s) {
      GameObject self = sides[s], other = sides[1 - s];
      ObjectRecord* r = self.record();
      if (!r || !other.alive()) continue;
      // The behaviours it has now: a handler may add more to its own object.
      for (size_t i = 0, n = r->behaviours.size(); i < n && self.alive(); ++i) {
        Behaviour* b = r->behaviours[i];
        if (e.trigger)
          e.begin ? b->onTriggerEnter(other) : b->onTriggerExit(other);
        else
          e.begin ? b->onCollisionEnter(other) : b->onCollisionExit(other);
      }
    }
  }
}

void Engine::simulateContact(GameObject a, GameObject b, bool trigger) {
  if (!a.alive() || !b.alive()) return;
  runStartups();
  // In the order the physics reports a pair: the object made first is told first.
  if (b.serial() < a.serial()) std::swap(a, b);
  dispatch({ContactEvent{a, b, trigger, true}});
}

// ---------------------------------------------------------------- spawning and removal

TemplateRef Engine::templateNamed(const std::string& name) {
  auto it = templates_.find(name);
  return it == templates_.end() ? TemplateRef{name, nullptr} : TemplateRef{name, it->second.get()};
}

bool Engine::hasTemplate(const std::string& name) const {
  return templates_.count(name) != 0;
}

GameObject Engine::spawn(const TemplateRef& tmpl, const Vec3& pos, const Quat& rot) {
  const TemplateData* t = tmpl.data;
  if (!t) {
    auto it = templates_.find(tmpl.name);
    if (it == templates_.end()) {
      log("spawn: no template named \"" + tmpl.name + "\"");
      return {};
    }
    t = it->second.get();
  }
  return instantiate(*t, pos, rot);
}

void Engine::destroy(GameObject obj, float delay) {
  ObjectRecord* r = obj.record();
  if (!r) return;
  if (delay > 0) {
    pending_->delayed.emplace_back(obj, time_ + delay);
    return;
  }
  if (r->removing) return;
  r->removing = true;
  pending_->removals.push_back(obj);
}

void Engine::processRemovals() {
  double frameEnd = time_ + dt_ + 1e-9;
  auto& delayed = pending_->delayed;
  for (size_t i = 0; i < delayed.size();) {
    if (delayed[i].second <= frameEnd) {
      destroy(delayed[i].first, 0);
      delayed[i] = delayed.back();
      delayed.pop_back();
    } else {
      ++i;
    }
  }
  // Keep the removal order fixed: creation order.
  std::vector<GameObject> batch;
  batch.swap(pending_->removals);
  std::vector<ObjectRecord*> doomed;
  for (const GameObject& h : batch)
    if (ObjectRecord* r = h.record()) subtree(r, doomed);
  std::sort(doomed.begin(), doomed.end(), ObjectIndex::earlier);
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  std::vector<ContactEvent> ends;
  for (ObjectRecord* r : doomed) removeBody(r, ends);
  dispatch(ends);
  for (ObjectRecord* r : doomed) {
    if (r->parent.alive()) {
      auto& sib = r->parent.record()->children;
      sib.erase(std::remove(sib.begin(), sib.end(), r->handle()), sib.end());
    }
  }
  // Found by serial (the list is in creation order): a sweep of the whole list would read every
  // record of the scene, most of them walls, for the few that go.
  for (ObjectRecord* r : doomed) {
    ObjectIndex::erase(index_->order, r);
    freeRecord(r);
  }
}

const SceneBlock* Engine::sceneBlock(const std::string& key) const {
  auto it = blocks_.find(key);
  return it == blocks_.end() ? nullptr : it->second.get();
}

void Engine::clearScene() {
  blocks_.clear();
  // The whole world goes: no end events for pairs that vanish with it.
  std::vector<ContactEvent> ignored;
  for (ObjectRecord* r : index_->order)
    if (r->live) removeBody(r, ignored);
  for (ObjectRecord* r : index_->order)
    if (r->live) freeRecord(r);
  index_->order.clear();
  index_->byName.clear();
  index_->byTag.clear();
  pending_->startups.clear();
  pending_->bodies.clear();
  pending_->removals.clear();
  pending_->delayed.clear();
}

// ---------------------------------------------------------------- the loop

void Engine::runStartups() {
  flushBodies();
  while (!pending_->startups.empty()) {
    std::vector<GameObject> batch;
    batch.swap(pending_->startups);
    std::vector<ObjectRecord*> ready;
    for (const GameObject& h : batch) {
      ObjectRecord* r = h.record();
      if (!r || r->started) continue;
      if (!h.active()) continue;  // starts when it is activated
      ready.push_back(r);
    }
    auto order = [](const ObjectRecord* r) {
      int o = 0;
      for (const ClassInfo* c : r->classes) o = std::min(o, c->startOrder);
      return o;
    };
    std::stable_sort(ready.begin(), ready.end(), [&](const ObjectRecord* a, const ObjectRecord* b) {
      int oa = order(a), ob = order(b);
      return oa != ob ? oa < ob : a->serial < b->serial;
    });
    ready.erase(std::unique(ready.begin(), ready.end()), ready.end());
    for (ObjectRecord* r : ready) {
      if (!r->live || r->started) continue;
      r->started = true;
      refreshRunning(r);
      GameObject h = r->handle();
      // The behaviours it has now: one that a start-up adds waits, as it always has.
      for (size_t b = 0, n = r->behaviours.size(); b < n && h.alive(); ++b) r->behaviours[b]->start();
    }
  }
}

void Engine::setKey(Key k, bool down) {
  keyNext_[static_cast<int>(k)] = down;
}
bool Engine::keyHeld(Key k) const {
  return keyHeld_[static_cast<int>(k)];
}
bool Engine::keyPressed(Key k) const {
  return keyHeld_[static_cast<int>(k)] && !keyPrev_[static_cast<int>(k)];
}
bool Engine::keyReleased(Key k) const {
  return !keyHeld_[static_cast<int>(k)] && keyPrev_[static_cast<int>(k)];
}

void Engine::pressHandler(const std::string& handler) {
  pending_->handlers.push_back(handler);
}

namespace {
// The first behaviour of an active object, in creation order, whose class has the handler.
template <class Fn>
bool withHandlerOwner(const ObjectIndex& index, const std::string& handler, Fn&& fn) {
  for (ObjectRecord* r : index.order) {
    if (!r->live || !r->handle().active()) continue;
    for (size_t b = 0; b < r->classes.size(); ++b) {
      auto it = r->classes[b]->handlers.find(handler);
      if (it != r->classes[b]->handlers.end()) {
        fn(it->second, *r->behaviours[b]);
        return true;
      }
    }
  }
  return false;
}
}  // namespace

bool Engine::callHandlerOn(GameObject target, const std::string& handler) {
  ObjectRecord* r = target.record();
  if (!r || !target.active()) return false;
  for (size_t b = 0; b < r->classes.size(); ++b) {
    auto it = r->classes[b]->handlers.find(handler);
    if (it == r->classes[b]->handlers.end()) continue;
    auto call = it->second;
    call(*r->behaviours[b]);
    return true;
  }
  return false;
}

bool Engine::hasHandler(const std::string& handler) const {
  return withHandlerOwner(*index_, handler, [](const auto&, Behaviour&) {});
}

bool Engine::callHandler(const std::string& handler) {
  // Copy the callable: the handler may load objects that grow the index.
  std::function<void(Behaviour&)> call;
  Behaviour* owner = nullptr;
  if (!withHandlerOwner(*index_, handler, [&](const auto& fn, Behaviour& b) {
        call = fn;
        owner = &b;
      }))
    return false;
  call(*owner);
  return true;
}

// Every behaviour of every running object (started, active through its parents), in creation
// order; the pass walks the running list only. Whether an object runs is read as the pass
// reaches it: one that an earlier callback deactivated is skipped, one it activated runs. Objects
// created by a callback wait for the next pass, and so do behaviours a callback adds to its own
// object; an object gone (its scene cleared) skips its remaining behaviours.
// A behaviour whose class keeps the empty default of the callback is passed over: calling it
// would do nothing.
void Engine::runCallback(CallbackPass pass) {
  const std::vector<ObjectRecord*>& running = index_->running[pass];
  void (Behaviour::*callback)() = pass == kStepPass ? &Behaviour::fixedUpdate : &Behaviour::update;
  const uint64_t newer = nextSerial_;
  size_t i = 0;
  while (i < running.size() && running[i]->serial < newer) {
    ObjectRecord* r = running[i];
    const uint64_t serial = r->serial, edits = index_->runningEdits;
    GameObject h = r->handle();
    // By index: a callback may add a behaviour, which joins the list after the ones called now.
    const PassList& own = r->passes[pass];
    for (size_t b = 0, n = own.size(); b < n && h.alive(); ++b) (own[b]->*callback)();
    if (index_->runningEdits == edits) {
      ++i;
    } else {
      // A callback changed the list: go on after this object's place.
      i = std::upper_bound(running.begin(), running.end(), serial, [](uint64_t s, const ObjectRecord* o) { return s < o->serial; }) -
          running.begin();
    }
  }
}

void Engine::frame(float dt) {
  dt_ = dt;
  // Input.
  std::copy(std::begin(keyHeld_), std::end(keyHeld_), std::begin(keyPrev_));
  std::copy(std::begin(keyNext_), std::end(keyNext_), std::begin(keyHeld_));
  runStartups();
  std::vector<std::string> handlers;
  handlers.swap(pending_->handlers);
  for (const std::string& h : handlers)
    if (!callHandler(h)) log("no behaviour has the handler \"" + h + "\"");
  runStartups();

  // Physics steps that this frame's time covers.
  physicsAcc_ += dt;
  while (physicsAcc_ + 1e-7 >= kFixedStep) {
    physicsAcc_ -= kFixedStep;
    dt_ = kFixedStep;
    runStartups();
    runCallback(kStepPass);
    physicsStep();
    dt_ = dt;
  }
  if (physicsAcc_ < 0) physicsAcc_ = 0;

  runStartups();
  runCallback(kFramePass);
  ads_->advance(dt);
  processRemovals();
  time_ += dt;
  ++frames_;
  if (pending_->sceneRequested) {
    pending_->sceneRequested = false;
    std::string next = pending_->scene;
    loadSceneNow(next);
  }
}

void Engine::loadScene(const std::string& name) {
  pending_->scene = name;
  pending_->sceneRequested = true;
}

void Engine::log(const std::string& line) {
  if (cfg_.logSink) cfg_.logSink(line);
}

}  // namespace kelso
