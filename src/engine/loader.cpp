// Scene and template files into objects. Every wrong entry stops the load with a message that
// names the file and the entry.
#include "engine/loader.h"

#include "engine/json_read.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/engine.h"
#include "engine/json_text.h"
#include "engine/object_index.h"
#include "engine/prefs/durable_file.h"
#include "engine/template_base.h"
#include "engine/template_data.h"

namespace kelso {

using nlohmann::json;
using namespace jsonread;

namespace {

const std::set<std::string> kObjectKeys = {"name",      "tag",        "active",   "position", "rotation", "scale",  "rigidbody",
                                           "colliders", "animator",   "audio",    "text",     "image",    "button", "particles",
                                           "shape",     "behaviours", "children", "template", "note"};

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

void Loader::fail(const std::string& path, const std::string& what) const {
  throw DataError(file + ": " + path + ": " + what);
}

// ---------------------------------------------------------------- field values

struct Loader::Fields {
  Behaviour* behaviour;
  const ClassInfo* info;
  const json* values;
  std::string path;
};

namespace {

class JsonField final : public FieldSource {
 public:
  using Lookup = std::function<GameObject(const std::string&)>;
  // A field's value: its messages are prefixed with the field's place by the loader.
  JsonField(const json& v, std::string path, Engine& e, const Lookup& lookup) : v_(v), path_(std::move(path)), e_(&e), lookup_(&lookup) {}
  // A scene block's value: it names its own place in every message, and holds no templates or
  // objects.
  JsonField(const json& v, std::string path) : v_(v), path_(std::move(path)), namesItself_(true) {}

  int asInt() const override {
    if (v_.is_number_integer() && v_.get<double>() >= INT_MIN && v_.get<double>() <= INT_MAX) return v_.get<int>();
    if (v_.is_number_float()) {
      double d = v_.get<double>();
      if (std::floor(d) == d && std::fabs(d) < 2e9) return static_cast<int>(d);
    }
    error("expected a whole number, found " + v_.dump());
  }
  float asFloat() const override {
    if (!v_.is_number() || !std::isfinite(v_.get<float>())) error("expected a number, found " + v_.dump());
    return v_.get<float>();
  }
  bool asBool() const override {
    if (!v_.is_boolean()) error("expected true or false, found " + v_.dump());
    return v_.get<bool>();
  }
  std::string asString() const override { return str("a text"); }
  TemplateRef asTemplate() const override {
    if (v_.is_null()) return {};
    std::string name = str("a template name");
    if (!e_) error("no template can be named here");
    TemplateRef t = e_->templateNamed(name);
    if (!t) error("unknown template " + inQuotes(name));
    return t;
  }
  GameObject asObject() const override {
    if (v_.is_null()) return {};
    std::string name = str("an object name");
    if (!lookup_) error("no object can be named here");
    GameObject o = (*lookup_)(name);
    if (!o.alive()) error("unknown object " + inQuotes(name));
    return o;
  }
  Sprite asSprite() const override { return {str("a sprite id")}; }
  Material asMaterial() const override { return {str("a material id")}; }
  SoundClip asClip() const override { return {str("a sound clip id")}; }
  size_t size() const override {
    if (!v_.is_array()) error("expected a list, found " + v_.dump());
    return v_.size();
  }
  const FieldSource& at(size_t i) const override {
    if (i >= size()) error("has no entry " + std::to_string(i));
    while (items_.size() <= i) {
      size_t k = items_.size();
      items_.push_back(child(v_.at(k), path_ + "[" + std::to_string(k) + "]"));
    }
    return *items_[i];
  }
  bool isNull() const override { return v_.is_null(); }
  bool has(const std::string& key) const override { return v_.is_object() && v_.contains(key); }
  const FieldSource& get(const std::string& key) const override {
    if (!v_.is_object()) error("expected an object, found " + v_.dump());
    if (!v_.contains(key)) error("needs an entry " + inQuotes(key));
    auto it = members_.find(key);
    if (it == members_.end()) it = members_.emplace(key, child(v_.at(key), path_ + ": " + key)).first;
    return *it->second;
  }
  std::vector<std::string> keys() const override {
    if (!v_.is_object()) error("expected an object, found " + v_.dump());
    std::vector<std::string> out;
    for (auto it = v_.begin(); it != v_.end(); ++it) out.push_back(it.key());
    return out;
  }
  const std::string& path() const override { return path_; }

 private:
  [[noreturn]] void error(const std::string& what) const {
    if (namesItself_) fail(what);
    throw DataError(what);
  }
  std::unique_ptr<JsonField> child(const json& v, std::string path) const {
    if (namesItself_) return std::make_unique<JsonField>(v, std::move(path));
    return std::make_unique<JsonField>(v, std::move(path), *e_, *lookup_);
  }
  std::string str(const char* what) const {
    if (!v_.is_string()) error(std::string("expected ") + what + ", found " + v_.dump());
    return v_.get<std::string>();
  }
  const json& v_;
  std::string path_;
  Engine* e_ = nullptr;
  const Lookup* lookup_ = nullptr;
  bool namesItself_ = false;
  mutable std::vector<std::unique_ptr<JsonField>> items_;
  mutable std::map<std::string, std::unique_ptr<JsonField>> members_;
};

}  // namespace

void Loader::applyFields(const std::vector<Fields>& fields, const std::vector<GameObject>& made) {
  // Names resolve among the objects just built first, then anywhere in the scene.
  JsonField::Lookup lookup = [&](const std::string& name) -> GameObject {
    for (const GameObject& o : made)
      if (o.alive() && o.name() == name) return o;
    auto it = engine.index_->byName.find(name);
    if (it != engine.index_->byName.end())
      for (ObjectRecord* r : it->second)
        if (r->live) return r->handle();
    return {};
  };
  for (const Fields& f : fields) {
    if (!f.values) continue;
    if (!f.values->is_object()) fail(f.path, "\"fields\" must be an object");
    for (auto it = f.values->begin(); it != f.values->end(); ++it) {
      auto setter = f.info->fields.find(it.key());
      std::string where = f.path + ": field " + inQuotes(it.key());
      if (setter == f.info->fields.end()) fail(where, "class " + f.info->name + " has no such field");
      JsonField src(it.value(), where, engine, lookup);
      try {
        setter->second(*f.behaviour, src);
      } catch (const DataError& e) {
        fail(where, e.what());
      }
    }
  }
}

// ---------------------------------------------------------------- objects

namespace {

unsigned readFreeze(const json& j, const std::function<void(const std::string&)>& bad) {
  static const std::map<std::string, unsigned> names = {{"PosX", FreezePosX},         {"PosY", FreezePosY},         {"PosZ", FreezePosZ},
                                                        {"RotX", FreezeRotX},         {"RotY", FreezeRotY},         {"RotZ", FreezeRotZ},
                                                        {"Position", FreezePosition}, {"Rotation", FreezeRotation}, {"All", FreezeAll}};
  if (!j.is_array()) bad("\"freeze\" must be a list of axis names");
  unsigned m = 0;
  for (const json& n : j) {
    auto it = n.is_string() ? names.find(n.get<std::string>()) : names.end();
    if (it == names.end()) bad("unknown freeze axis " + n.dump());
    m |= it->second;
  }
  return m;
}

BodyLayer readLayer(const json& j, const std::function<void(const std::string&)>& bad) {
  static const std::map<std::string, BodyLayer> names = {
      {"Default", BodyLayer::Default}, {"Enemy", BodyLayer::Enemy}, {"EnemyShot", BodyLayer::EnemyShot}};
  auto it = j.is_string() ? names.find(j.get<std::string>()) : names.end();
  if (it == names.end()) bad("unknown layer " + j.dump() + ": expected Default, Enemy or EnemyShot");
  return it->second;
}

}  // namespace

GameObject Loader::buildObject(const json& j, GameObject parent, const std::string& pathIn, std::vector<Fields>& fields,
                               std::vector<GameObject>& made) {
  std::string path = pathIn;
  if (j.is_object() && j.contains("name") && j["name"].is_string()) path += " " + inQuotes(j["name"].get<std::string>());
  auto bad = [&](const std::string& what) { fail(path, what); };
  checkKeys(j, kObjectKeys, bad);
  if (j.contains("template")) {
    if (parent.alive()) bad("a template copy can only be placed at the top of a scene");
    return placeTemplate(j, path, fields, made);
  }
  if (!j.contains("name") || !j["name"].is_string()) bad("an object needs a \"name\" text");

  GameObject o = engine.createObject(j["name"].get<std::string>(), get<std::string>(j, "tag", "Untagged", bad), parent);
  made.push_back(o);
  ObjectRecord* r = o.record();
  if (j.contains("position")) r->localPos = readVec3(j["position"], bad);
  if (j.contains("rotation")) r->localRot = Quat::euler(readVec3(j["rotation"], bad));
  if (j.contains("scale")) r->localScale = readVec3(j["scale"], bad);
  r->activeSelf = get<bool>(j, "active", true, bad);

  if (j.contains("rigidbody")) {
    const json& rb = j["rigidbody"];
    auto rbBad = [&](const std::string& w) { fail(path + ": rigidbody", w); };
    checkKeys(rb,
              {"mass", "drag", "angularDrag", "useGravity", "kinematic", "freeze", "friction", "restitution", "canSleep", "layer", "note"},
              rbBad);
    RigidBodySettings s;
    s.mass = get<float>(rb, "mass", s.mass, rbBad);
    s.drag = get<float>(rb, "drag", s.drag, rbBad);
    s.angularDrag = get<float>(rb, "angularDrag", s.angularDrag, rbBad);
    s.useGravity = get<bool>(rb, "useGravity", s.useGravity, rbBad);
    s.kinematic = get<bool>(rb, "kinematic", s.kinematic, rbBad);
    s.friction = get<float>(rb, "friction", s.friction, rbBad);
    s.restitution = get<float>(rb, "restitution", s.restitution, rbBad);
    s.canSleep = get<bool>(rb, "canSleep", s.canSleep, rbBad);
    if (rb.contains("freeze")) s.freeze = readFreeze(rb["freeze"], rbBad);
    if (rb.contains("layer")) s.layer = readLayer(rb["layer"], rbBad);
    if (s.mass <= 0) rbBad("mass must be above 0");
    engine.addRigidBody(o, s);
  }
  if (j.contains("colliders")) {
    if (!j["colliders"].is_array()) bad("\"colliders\" must be a list");
    for (size_t i = 0; i < j["colliders"].size(); ++i) {
      const json& c = j["colliders"][i];
      auto cBad = [&](const std::string& w) { fail(path + ": colliders[" + std::to_string(i) + "]", w); };
      checkKeys(c, {"shape", "center", "size", "radius", "height", "axis", "trigger", "note"}, cBad);
      Collider col;
      std::string shape = get<std::string>(c, "shape", "box", cBad);
      if (shape == "box")
        col.shape = ColliderShape::Box;
      else if (shape == "sphere")
        col.shape = ColliderShape::Sphere;
      else if (shape == "capsule")
        col.shape = ColliderShape::Capsule;
      else
        cBad("unknown shape " + inQuotes(shape));
      if (c.contains("center")) col.center = readVec3(c["center"], cBad);
      if (c.contains("size")) col.size = readVec3(c["size"], cBad);
      col.radius = get<float>(c, "radius", col.radius, cBad);
      col.height = get<float>(c, "height", col.height, cBad);
      col.axis = get<int>(c, "axis", col.axis, cBad);
      if (col.axis < 0 || col.axis > 2) cBad("axis must be 0, 1 or 2");
      col.trigger = get<bool>(c, "trigger", false, cBad);
      engine.addCollider(o, col);
    }
  }
  if (j.contains("animator")) engine.addAnimator(o);
  if (j.contains("audio")) {
    if (!j["audio"].is_array()) bad("\"audio\" must be a list");
    for (size_t i = 0; i < j["audio"].size(); ++i) {
      const json& a = j["audio"][i];
      auto aBad = [&](const std::string& w) { fail(path + ": audio[" + std::to_string(i) + "]", w); };
      checkKeys(a, {"clip", "loop", "playOnAwake", "volume", "note"}, aBad);
      AudioSource* s = engine.addAudioSource(o);
      s->clip.id = get<std::string>(a, "clip", "", aBad);
      s->loop = get<bool>(a, "loop", false, aBad);
      s->playOnAwake = get<bool>(a, "playOnAwake", false, aBad);
      s->volume = get<float>(a, "volume", 1, aBad);
      if (s->playOnAwake) s->play();
    }
  }
  auto localized = [&](const json& v, const std::string& where) -> std::string {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_object() && v.contains("ja") && v.contains("en") && v["ja"].is_string() && v["en"].is_string())
      return v[engine.language() == Language::Japanese ? "ja" : "en"].get<std::string>();
    fail(path + ": " + where, "expected a text or {\"ja\": ..., \"en\": ...}, found " + v.dump());
  };
  if (j.contains("text")) {
    const json& t = j["text"];
    auto tBad = [&](const std::string& w) { fail(path + ": text", w); };
    checkKeys(t, {"text", "color", "fontSize", "note"}, tBad);
    TextWidget* w = engine.addText(o);
    if (t.contains("text")) w->text = localized(t["text"], "text");
    if (t.contains("color")) w->color = readColor(t["color"], tBad);
    w->fontSize = get<float>(t, "fontSize", w->fontSize, tBad);
  }
  if (j.contains("image")) {
    const json& im = j["image"];
    auto iBad = [&](const std::string& w) { fail(path + ": image", w); };
    checkKeys(im, {"sprite", "material", "color", "note"}, iBad);
    ImageWidget* w = engine.addImage(o);
    w->sprite.id = get<std::string>(im, "sprite", "", iBad);
    w->material.id = get<std::string>(im, "material", "", iBad);
    if (im.contains("color")) w->color = readColor(im["color"], iBad);
  }
  if (j.contains("button")) {
    const json& b = j["button"];
    auto bBad = [&](const std::string& w) { fail(path + ": button", w); };
    checkKeys(b, {"label", "onClick", "interactable", "note"}, bBad);
    Button* w = engine.addButton(o);
    if (b.contains("label")) w->label = localized(b["label"], "button label");
    w->interactable = get<bool>(b, "interactable", true, bBad);
    if (b.contains("onClick")) {
      if (!b["onClick"].is_array()) bBad("\"onClick\" must be a list");
      for (const json& c : b["onClick"]) {
        checkKeys(c, {"target", "handler"}, bBad);
        w->onClick.push_back({get<std::string>(c, "target", "", bBad), get<std::string>(c, "handler", "", bBad)});
      }
    }
  }
  if (j.contains("particles")) {
    const json& p = j["particles"];
    auto pBad = [&](const std::string& w) { fail(path + ": particles", w); };
    checkKeys(p, {"playOnAwake", "note"}, pBad);
    ParticleEffect* w = engine.addParticles(o);
    w->playOnAwake = get<bool>(p, "playOnAwake", true, pBad);
    if (w->playOnAwake) w->play();
  }
  if (j.contains("shape")) {
    const json& s = j["shape"];
    auto sBad = [&](const std::string& w) { fail(path + ": shape", w); };
    checkKeys(s, {"kind", "size", "color", "note"}, sBad);
    r->hint.shape = get<std::string>(s, "kind", "box", sBad);
    if (r->hint.shape != "box" && r->hint.shape != "sphere" && r->hint.shape != "capsule") sBad("unknown kind " + inQuotes(r->hint.shape));
    if (s.contains("size")) r->hint.size = readVec3(s["size"], sBad);
    if (s.contains("color")) {
      r->hint.color = readColor(s["color"], sBad);
      r->hint.hasColor = true;
    }
  }
  if (j.contains("behaviours")) {
    if (!j["behaviours"].is_array()) bad("\"behaviours\" must be a list");
    for (size_t i = 0; i < j["behaviours"].size(); ++i) {
      const json& b = j["behaviours"][i];
      std::string where = path + ": behaviours[" + std::to_string(i) + "]";
      auto bBad = [&](const std::string& w) { fail(where, w); };
      checkKeys(b, {"class", "fields", "note"}, bBad);
      std::string cls = get<std::string>(b, "class", "", bBad);
      const ClassInfo* info = engine.classes().find(cls);
      if (!info) bBad("unknown behaviour class " + inQuotes(cls));
      Behaviour* beh = engine.addBehaviour(o, cls);
      fields.push_back({beh, info, b.contains("fields") ? &b["fields"] : nullptr, where + " " + cls});
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) bad("\"children\" must be a list");
    for (size_t i = 0; i < j["children"].size(); ++i)
      buildObject(j["children"][i], o, path + ": children[" + std::to_string(i) + "]", fields, made);
  }
  return o;
}

GameObject Loader::placeTemplate(const json& j, const std::string& path, std::vector<Fields>& fields, std::vector<GameObject>& made) {
  auto bad = [&](const std::string& what) { fail(path, what); };
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "template" && it.key() != "name" && it.key() != "position" && it.key() != "rotation" && it.key() != "active" &&
        it.key() != "note")
      bad("a template copy takes only \"template\", \"name\", \"position\", \"rotation\" and \"active\", not " + inQuotes(it.key()));
  std::string tname = get<std::string>(j, "template", "", bad);
  auto t = engine.templates_.find(tname);
  if (t == engine.templates_.end()) bad("unknown template " + inQuotes(tname));
  std::vector<Fields> own;
  std::vector<GameObject> ownMade;
  std::string saved = file;
  file = t->second->file;
  GameObject o = buildObject(t->second->desc, {}, "template", own, ownMade);
  file = saved;
  o.setName(j.contains("name") ? get<std::string>(j, "name", "", bad) : tname + "(Clone)");
  o.record()->templateName = tname;
  if (j.contains("position")) o.record()->localPos = readVec3(j["position"], bad);
  if (j.contains("rotation")) o.record()->localRot = Quat::euler(readVec3(j["rotation"], bad));
  if (j.contains("active")) o.record()->activeSelf = get<bool>(j, "active", true, bad);
  // A template's references point into the copy itself, so they resolve now.
  saved = file;
  file = t->second->file;
  applyFields(own, ownMade);
  file = saved;
  made.insert(made.end(), ownMade.begin(), ownMade.end());
  (void)fields;
  return o;
}

// ---------------------------------------------------------------- entry points

void Loader::buildScene(const json& scene) {
  auto bad = [&](const std::string& w) { fail("scene", w); };
  if (!scene.is_object()) bad("expected an object, found " + scene.dump());
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "objects" && it.key() != "level" && it.key() != "note" && !engine.classes().findBlock(it.key()))
      bad("unknown entry " + inQuotes(it.key()));
  std::vector<Fields> fields;
  std::vector<GameObject> made;
  if (scene.contains("level")) expandLevel(scene["level"], fields, made);
  if (scene.contains("objects")) {
    if (!scene["objects"].is_array()) bad("\"objects\" must be a list");
    for (size_t i = 0; i < scene["objects"].size(); ++i)
      buildObject(scene["objects"][i], {}, "objects[" + std::to_string(i) + "]", fields, made);
  }
  applyFields(fields, made);
  readBlocks(scene);
  checkBehaviours(made);
}

void Loader::readBlocks(const json& scene) {
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (const SceneBlockInfo* info = engine.classes().findBlock(it.key()))
      engine.blocks_[it.key()] = readSceneBlock(*info, it.value(), file);
}

void Loader::checkBehaviours(const std::vector<GameObject>& made) {
  for (const GameObject& o : made) {
    if (!o.alive()) continue;
    for (const Behaviour* b : o.behaviours()) {
      const ClassInfo* info = engine.classes().find(b->className());
      if (!info || !info->checkScene) continue;
      try {
        info->checkScene(*b);
      } catch (const DataError& e) {
        throw DataError(file + ": " + e.what());
      }
    }
  }
}

std::unique_ptr<SceneBlock> readSceneBlock(const SceneBlockInfo& info, const json& block, const std::string& file) {
  JsonField src(block, info.key);
  try {
    return info.read(src);
  } catch (const DataError& e) {
    throw DataError(file + ": " + e.what());
  }
}

GameObject Loader::buildCopy(const TemplateData& t, const Vec3& pos, const Quat& rot, const std::string* nameOverride) {
  std::vector<Fields> fields;
  std::vector<GameObject> made;
  file = t.file;
  GameObject o = buildObject(t.desc, {}, "template", fields, made);
  o.setName(nameOverride ? *nameOverride : t.name + "(Clone)");
  o.record()->templateName = t.name;
  o.record()->localPos = pos;
  o.record()->localRot = rot.normalized();
  applyFields(fields, made);
  return o;
}

void Loader::check(const TemplateData& t) {
  std::vector<Fields> fields;
  std::vector<GameObject> made;
  file = t.file;
  try {
    buildObject(t.desc, {}, "template", fields, made);
    applyFields(fields, made);
  } catch (...) {
    engine.discard(made);
    throw;
  }
  engine.discard(made);
}

// ---------------------------------------------------------------- Engine's data entry points

namespace {
std::string readFile(const std::filesystem::path& p) {
  FileRead read = readWholeFile(p);
  if (read.status != FileRead::Status::Ok) throw DataError(p.string() + ": cannot be read (" + read.error + ")");
  return std::move(read.bytes);
}

json parseJson(const std::string& text, const std::string& label) {
  try {
    return parseJsonText(text, /*comments=*/true);
  } catch (const JsonTextError& e) {
    throw DataError(label + ": " + e.what());
  }
}
}  // namespace

void Engine::addTemplates(const std::string& jsonText, const std::string& fileLabel) {
  json doc = parseJson(jsonText, fileLabel);
  if (!doc.is_object() || !doc.contains("templates") || !doc["templates"].is_array())
    throw DataError(fileLabel + ": expected {\"templates\": [...]}");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "templates" && it.key() != "note") throw DataError(fileLabel + ": unknown entry \"" + it.key() + "\"");
  std::vector<TemplateData*> added;
  for (size_t i = 0; i < doc["templates"].size(); ++i) {
    const json& t = doc["templates"][i];
    if (!t.is_object() || !t.contains("name") || !t["name"].is_string())
      throw DataError(fileLabel + ": templates[" + std::to_string(i) + "]: a template needs a \"name\" text");
    std::string name = t["name"].get<std::string>();
    if (templates_.count(name))
      throw DataError(fileLabel + ": templates[" + std::to_string(i) + "]: template \"" + name + "\" is defined twice");
    auto data = std::make_unique<TemplateData>(TemplateData{name, fileLabel, t});
    added.push_back(data.get());
    templates_[name] = std::move(data);
  }
  checkTemplates_.insert(checkTemplates_.end(), added.begin(), added.end());
}

void Engine::checkTemplates() {
  // Templates may name each other and extend each other, so they are completed and checked once
  // all files are in.
  std::vector<TemplateData*> todo;
  todo.swap(checkTemplates_);
  resolveTemplateBases(templates_, todo);
  for (TemplateData* t : todo) {
    Loader loader{*this, t->file};
    withJsonErrors<DataError>(t->file + ": template \"" + t->name + "\": ", [&] { loader.check(*t); });
  }
}

void Engine::loadTemplates() {
  std::filesystem::path dir = std::filesystem::path(cfg_.dataDir) / "templates";
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(dir))
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) addTemplates(readFile(f), f.string());
  checkTemplates();
}

void Engine::loadSceneNow(const std::string& name) {
  std::filesystem::path p = std::filesystem::path(cfg_.dataDir) / "scenes" / (name + ".json");
  if (!std::filesystem::exists(p)) throw DataError(p.string() + ": no scene named \"" + name + "\"");
  loadSceneText(readFile(p), name, p.string());
}

void Engine::loadSceneText(const std::string& jsonText, const std::string& name, const std::string& fileLabel) {
  checkTemplates();
  std::string label = fileLabel.empty() ? "scene " + name : fileLabel;
  json doc = parseJson(jsonText, label);
  clearScene();
  sceneName_ = name;
  Loader loader{*this, label};
  withJsonErrors<DataError>(label + ": ", [&] { loader.buildScene(doc); });
  flushBodies();
}

GameObject Engine::instantiate(const TemplateData& t, const Vec3& pos, const Quat& rot) {
  Loader loader{*this, t.file};
  GameObject o = withJsonErrors<DataError>(t.file + ": template \"" + t.name + "\": ", [&] { return loader.buildCopy(t, pos, rot); });
  flushBodies();
  return o;
}

void Engine::discard(const std::vector<GameObject>& objs) {
  for (const GameObject& h : objs)
    if (ObjectRecord* r = h.record()) freeRecord(r);
  auto& order = index_->order;
  order.erase(std::remove_if(order.begin(), order.end(), [](ObjectRecord* r) { return !r->live; }), order.end());
}

}  // namespace kelso
