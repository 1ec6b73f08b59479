// Scene and template files into objects, from the descriptions their JSON is read into. Every
// wrong entry stops the load with a message that names the file and the entry.
#include "engine/loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/engine.h"
#include "engine/json_field.h"
#include "engine/json_read.h"
#include "engine/json_text.h"
#include "engine/object_index.h"
#include "engine/prefs/durable_file.h"
#include "engine/template_base.h"
#include "engine/template_data.h"

namespace kelso {

using jsonread::inQuotes;
using nlohmann::json;

// The prefix is whatever `file` points at when the failure happens, which is why place, buildCopy
// and check repoint it before they read or apply a template's entries.
void Loader::fail(const std::string& path, const std::string& what) const {
  throw DataError(*file + ": " + path + ": " + what);
}

// ---------------------------------------------------------------- field values

struct Loader::Fields {
  // A behaviour already added to its object, and the description its values come from. `desc` is a
  // raw pointer, so the description has to stay where it is until applyFields has run.
  Behaviour* behaviour;
  const BehaviourDesc* desc;
};

// Second pass of a build: each JSON value goes to its setter only now, so a field may name an
// object that is built later than its own.
void Loader::applyFields(const std::vector<Fields>& fields, const std::vector<GameObject>& made) {
  // Names resolve among the objects just built first, then anywhere in the scene.
  JsonField::Lookup lookup = [&](const std::string& name) -> GameObject {
    // The first live match in build order wins, even when the scene holds an older object of that
    // name.
    for (const GameObject& o : made)
      if (o.alive() && o.name() == name) return o;
    // Records no longer live are passed over, and a name found nowhere gives an empty handle.
    auto it = engine.index_->byName.find(name);
    if (it != engine.index_->byName.end())
      for (ObjectRecord* r : it->second)
        if (r->live) return r->handle();
    return {};
  };
  for (const Fields& f : fields) {
    const BehaviourDesc& b = *f.desc;
    // Without "fields" the behaviour keeps the values addBehaviour left in it.
    if (!b.fields) continue;
    if (!b.fields->is_object()) fail(b.path, "\"fields\" must be an object");
    for (const FieldDesc& field : b.fieldEntries) {
      if (!field.setter) fail(field.where, "class " + b.info->name + " has no such field");
      JsonField src(*field.value, field.where, engine, lookup);
      try {
        (*field.setter)(*f.behaviour, src);
      } catch (const DataError& e) {
        // The setter is not told the file, so its message is rethrown with the file and the
        // field's place in front.
        fail(field.where, e.what());
      }
    }
  }
}

// ---------------------------------------------------------------- objects

ObjectReader Loader::reader() const {
  // Uses `file` as it stands at the call, so it must be set first. The lookup gives null for an
  // unknown template name and does not throw.
  return {engine.classes(), *file, [this](const std::string& name) -> const TemplateData* {
            auto t = engine.templates_.find(name);
            return t == engine.templates_.end() ? nullptr : t->second.get();
          }};
}

// The result lives either in the template or in `scratch`, so the caller keeps `scratch` until the
// fields collected from it are applied.
const ObjectDesc& Loader::described(const TemplateData& t, std::optional<ObjectDesc>& scratch) const {
  // check sets `built` last, so a template under check can place one that is still waiting for its
  // own check and has none.
  if (t.built) return *t.built;
  // Not checked yet: read as it stands (`file` is the template's), with the check's messages.
  scratch = reader().read(t.desc, "template", true);
  return *scratch;
}

// Works depth first: the object, its components, then its children. Field values are only
// collected in `fields`, and `made` receives the objects in creation order, which is also the
// order name lookups follow.
GameObject Loader::build(const ObjectDesc& d, GameObject parent, std::vector<Fields>& fields, std::vector<GameObject>& made) {
  // A placement applies its own fields inside place, so it adds nothing to `fields`.
  if (d.placed) return place(*d.placed, made);
  GameObject o = engine.createObject(d.name, d.tag, parent);
  // check passes this list to discard even after a throw, so the object is entered before any
  // component is added.
  made.push_back(o);
  ObjectRecord* r = o.record();
  // Written straight to the record, so the change hooks behind GameObject's setters do not run. An
  // entry left out keeps what createObject gave it.
  if (d.position) r->localPos = *d.position;
  if (d.rotation) r->localRot = *d.rotation;
  if (d.scale) r->localScale = *d.scale;
  r->activeSelf = d.active;
  if (d.rigidbody) engine.addRigidBody(o, *d.rigidbody);
  for (const Collider& c : d.colliders) engine.addCollider(o, c);
  if (d.animator) engine.addAnimator(o);
  for (const AudioSource& a : d.audio) {
    AudioSource* s = engine.addAudioSource(o);
    *s = a;
    // Played after the copy, which would otherwise overwrite whatever play() changes in the
    // source.
    if (s->playOnAwake) s->play();
  }
  if (d.text) {
    TextWidget* w = engine.addText(o);
    *w = d.text->widget;
    // Filled in after the widget is copied, since the copy replaces the whole widget, text
    // included.
    w->text = d.text->text.in(engine.language());
  }
  if (d.image) *engine.addImage(o) = *d.image;
  if (d.button) {
    Button* w = engine.addButton(o);
    *w = d.button->widget;
    w->label = d.button->label.in(engine.language());
  }
  if (d.particles) {
    ParticleEffect* w = engine.addParticles(o);
    *w = *d.particles;
    if (w->playOnAwake) w->play();
  }
  if (d.shape) r->hint = *d.shape;
  // Keeps a pointer into `d`. The values wait because the children do not exist yet and a field
  // may name one of them.
  for (const BehaviourDesc& b : d.behaviours) fields.push_back({engine.addBehaviour(o, *b.info), &b});
  for (const ObjectDesc& c : d.children) build(c, o, fields, made);
  return o;
}

// Keeps its own lists so that a copy's names resolve inside that copy first. With two placements
// of a template whose child is "Gun", a field naming "Gun" finds the child of its own copy, not
// the one built earlier.
GameObject Loader::place(const PlacementDesc& p, std::vector<GameObject>& made) {
  const TemplateData& t = *p.tmpl;
  std::vector<Fields> own;
  std::vector<GameObject> ownMade;
  const std::string* saved = file;
  // Errors in the copy's entries belong to the template's file; the caller's file is put back once
  // the fields are applied.
  file = &t.file;
  std::optional<ObjectDesc> scratch;
  GameObject o = build(described(t, scratch), {}, own, ownMade);
  // Renamed before the fields are applied, so a field that looks up the root finds it under the
  // placement's name.
  o.setName(p.name);
  o.record()->templateName = t.name;
  // Only the values the placement gives replace the template's; the scale is not among them and
  // stays as built.
  if (p.position) o.record()->localPos = *p.position;
  if (p.rotation) o.record()->localRot = *p.rotation;
  if (p.active) o.record()->activeSelf = *p.active;
  // A template's references point into the copy itself, so they resolve now.
  applyFields(own, ownMade);
  file = saved;
  // Handed to the caller so that outer fields can name these objects and checkBehaviours visits
  // them.
  made.insert(made.end(), ownMade.begin(), ownMade.end());
  return o;
}

// ---------------------------------------------------------------- entry points

void Loader::buildScene(const json& scene) {
  auto bad = [&](const std::string& w) { fail("scene", w); };
  if (!scene.is_object()) bad("expected an object, found " + scene.dump());
  // Unknown keys are refused before anything is built, so a misspelt block name stops the load
  // instead of being ignored. "note" is accepted without being read here.
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "objects" && it.key() != "level" && it.key() != "note" && !engine.classes().findBlock(it.key()))
      bad("unknown entry " + inQuotes(it.key()));
  std::vector<Fields> fields;
  std::vector<GameObject> made;
  // Goes first, so what it adds to `made` comes ahead of the listed objects in name lookups.
  if (scene.contains("level")) expandLevel(scene["level"], made);
  // The fields applied below point into the descriptions, which stay in place until then.
  std::vector<ObjectDesc> descs;
  if (scene.contains("objects")) {
    const json& objects = scene["objects"];
    if (!objects.is_array()) bad("\"objects\" must be a list");
    // Room for every entry up front: a push_back that had to grow the list would relocate
    // descriptions that `fields` already points into.
    descs.reserve(objects.size());
    const ObjectReader read = reader();
    for (size_t i = 0; i < objects.size(); ++i) {
      descs.push_back(read.read(objects[i], "objects[" + std::to_string(i) + "]", true));
      // Built as soon as it is read, so an error in objects[3] is thrown when 0 to 2 already
      // exist.
      build(descs.back(), {}, fields, made);
    }
  }
  applyFields(fields, made);
  readBlocks(scene);
  // Comes last, so a checkScene hook sees behaviours with their fields set and the scene's blocks
  // already read.
  checkBehaviours(made);
}

// Keys without a registered block are skipped here; buildScene has already refused the unknown
// ones.
void Loader::readBlocks(const json& scene) {
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (const SceneBlockInfo* info = engine.classes().findBlock(it.key()))
      engine.blocks_[it.key()] = readSceneBlock(*info, it.value(), *file);
}

void Loader::checkBehaviours(const std::vector<GameObject>& made) {
  for (const GameObject& o : made) {
    // `made` holds handles, and an object may have gone since it was built.
    if (!o.alive()) continue;
    for (const Behaviour* b : o.behaviours()) {
      const ClassInfo* info = engine.classes().find(b->className());
      if (!info || !info->checkScene) continue;
      try {
        info->checkScene(*b);
      } catch (const DataError& e) {
        // The hook gets only the behaviour, so the file name is added here.
        throw DataError(*file + ": " + e.what());
      }
    }
  }
}

std::unique_ptr<SceneBlock> readSceneBlock(const SceneBlockInfo& info, const json& block, const std::string& file) {
  // Made without an engine or an object lookup, so a block can be read with no scene loaded.
  JsonField src(block, info.key);
  try {
    return info.read(src);
  } catch (const DataError& e) {
    throw DataError(file + ": " + e.what());
  }
}

// Like place, but the given pose always replaces the template's own, and the fields are applied
// before the copy is returned.
GameObject Loader::buildCopy(const TemplateData& t, const Vec3& pos, const Quat& rot) {
  std::vector<Fields> fields;
  std::vector<GameObject> made;
  file = &t.file;
  std::optional<ObjectDesc> scratch;
  GameObject o = build(described(t, scratch), {}, fields, made);
  o.setName(t.cloneName);
  o.record()->templateName = t.name;
  o.record()->localPos = pos;
  // A direct write skips the normalizing in setLocalRotation, so it is done here.
  o.record()->localRot = rot.normalized();
  applyFields(fields, made);
  return o;
}

// A trial run of what a spawn does, fields included, so a wrong entry shows at load time and not
// at the first spawn.
void Loader::check(TemplateData& t) {
  file = &t.file;
  auto desc = std::make_unique<ObjectDesc>(reader().read(t.desc, "template", true));
  std::vector<Fields> fields;
  std::vector<GameObject> made;
  try {
    build(*desc, {}, fields, made);
    applyFields(fields, made);
  } catch (...) {
    // The trial objects are removed on failure as well as on success, so none stay in the scene.
    engine.discard(made);
    throw;
  }
  engine.discard(made);
  // Reached only when the trial succeeded; a template that failed keeps no description.
  t.built = std::move(desc);
}

// ---------------------------------------------------------------- Engine's data entry points

namespace {
std::string readFile(const std::filesystem::path& p) {
  FileRead read = readWholeFile(p);
  if (read.status != FileRead::Status::Ok) throw DataError(p.string() + ": cannot be read (" + read.error + ")");
  // Moved explicitly, because returning a member of a local would copy the bytes.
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

// Only registers and queues the templates; checkTemplates completes them later.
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
    // `templates_` spans all files added so far, so a name repeated in another file is caught too.
    if (templates_.count(name))
      throw DataError(fileLabel + ": templates[" + std::to_string(i) + "]: template \"" + name + "\" is defined twice");
    auto data = std::make_unique<TemplateData>(name, fileLabel, t);
    // Stays valid after the move below, which passes on ownership without moving the object.
    added.push_back(data.get());
    templates_[name] = std::move(data);
  }
  checkTemplates_.insert(checkTemplates_.end(), added.begin(), added.end());
}

void Engine::checkTemplates() {
  // Templates may name each other and extend each other, so they are completed and checked once
  // all files are in.
  std::vector<TemplateData*> todo;
  // Empties the queue, so a later call handles only the templates added since.
  todo.swap(checkTemplates_);
  // Done for the whole batch before the first check, because a check reads the completed entries
  // and may build other templates.
  resolveTemplateBases(templates_, todo);
  for (TemplateData* t : todo) {
    Loader loader{*this, &t->file};
    withJsonErrors<DataError>(t->where, [&] { loader.check(*t); });
  }
}

void Engine::loadTemplates() {
  std::filesystem::path dir = std::filesystem::path(cfg_.dataDir) / "templates";
  std::vector<std::filesystem::path> files;
  // A missing directory means no templates, not an error.
  if (std::filesystem::is_directory(dir))
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting fixes the load order, and with it which of two
  // duplicates is reported.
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
  // The scene may place templates added since the last check, so they are completed first.
  checkTemplates();
  // Without a file label, messages for a scene named "intro" start with "scene intro".
  std::string label = fileLabel.empty() ? "scene " + name : fileLabel;
  // Parsed before clearScene, so malformed JSON throws while the current scene is still intact.
  json doc = parseJson(jsonText, label);
  clearScene();
  sceneName_ = name;
  Loader loader{*this, &label};
  withJsonErrors<DataError>(label + ": ", [&] { loader.buildScene(doc); });
  flushBodies();
}

GameObject Engine::instantiate(const TemplateData& t, const Vec3& pos, const Quat& rot) {
  Loader loader{*this, &t.file};
  GameObject o = withJsonErrors<DataError>(t.where, [&] { return loader.buildCopy(t, pos, rot); });
  flushBodies();
  return o;
}

// Frees the records first and then drops them from `order` in a single pass, which tests `live` on
// each record and so needs it readable after freeRecord.
void Engine::discard(const std::vector<GameObject>& objs) {
  for (const GameObject& h : objs)
    if (ObjectRecord* r = h.record()) freeRecord(r);
  auto& order = index_->order;
  order.erase(std::remove_if(order.begin(), order.end(), [](ObjectRecord* r) { return !r->live; }), order.end());
}

}  // namespace kelso
