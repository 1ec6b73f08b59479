/*
 * Turns one JSON object of a scene or template file into an ObjectDesc, descending into its
 * children by recursion. An entry with a "template" key takes a short path that yields only a
 * placement; any other goes through one reader per component, each filling its own part of the
 * same description. The parts share a Place, which carries the file name and the path so far, so
 * that an error deep in a nested object still tells where it stands. Errors leave as DataError,
 * which abandons the whole description, so the readers may fill it before all their checks are
 * done. Keys that are absent keep the defaults of the description's types or the ones given here.
 */
#include "engine/object_reader.h"

#include <map>
#include <set>

#include "engine/json_read.h"
#include "engine/template_data.h"

namespace kelso {

using nlohmann::json;
using namespace jsonread;

namespace {

// The keys of both kinds of entry, ordinary objects and template copies; readPlacement narrows
// them for the latter. "note" is accepted but never read, which leaves room for remarks in the
// data. A new component needs its key here as well as its call in read.
const std::set<std::string> kObjectKeys = {"name",      "tag",        "active",   "position", "rotation", "scale",  "rigidbody",
                                           "colliders", "animator",   "audio",    "text",     "image",    "button", "particles",
                                           "shape",     "behaviours", "children", "template", "note"};

// Joins the named axes into one bit mask: ["PosX", "RotY"] gives FreezePosX | FreezeRotY. An empty
// list gives 0, and a repeated name changes nothing because the bits are combined with OR.
unsigned readFreeze(const json& j, const Bad& bad) {
  static const std::map<std::string, unsigned> names = {{"PosX", FreezePosX},         {"PosY", FreezePosY},         {"PosZ", FreezePosZ},
                                                        {"RotX", FreezeRotX},         {"RotY", FreezeRotY},         {"RotZ", FreezeRotZ},
                                                        {"Position", FreezePosition}, {"Rotation", FreezeRotation}, {"All", FreezeAll}};
  if (!j.is_array()) bad("\"freeze\" must be a list of axis names");
  unsigned m = 0;
  for (const json& n : j) {
    // The type is tested first because get<std::string>() throws the JSON library's own exception
    // on a number or list. Sending such values to end() gives them the same located message as an
    // unknown name.
    auto it = n.is_string() ? names.find(n.get<std::string>()) : names.end();
    if (it == names.end()) bad("unknown freeze axis " + n.dump());
    m |= it->second;
  }
  return m;
}

BodyLayer readLayer(const json& j, const Bad& bad) {
  static const std::map<std::string, BodyLayer> names = {
      {"Default", BodyLayer::Default}, {"Enemy", BodyLayer::Enemy}, {"EnemyShot", BodyLayer::EnemyShot}};
  auto it = j.is_string() ? names.find(j.get<std::string>()) : names.end();
  if (it == names.end()) bad("unknown layer " + j.dump() + ": expected Default, Enemy or EnemyShot");
  return it->second;
}

// Takes text already extracted by the caller, so unlike readLayer it has no JSON type to test.
ColliderShape readColliderShape(const std::string& shape, const Bad& bad) {
  static const std::map<std::string, ColliderShape> names = {
      {"box", ColliderShape::Box}, {"sphere", ColliderShape::Sphere}, {"capsule", ColliderShape::Capsule}};
  auto it = names.find(shape);
  if (it == names.end()) bad("unknown shape " + inQuotes(shape));
  return it->second;
}

}  // namespace

// Where an object stands in its file: its messages are "<file>: <path>[: <entry>]: <what>".
struct ObjectReader::Place {
  // A reference to the reader's own file name, so a Place must not outlive the reader it came
  // from.
  const std::string& file;
  std::string path;

  // [[noreturn]] matters to readLocalText, which ends in a call to this without returning a value.
  [[noreturn]] void fail(const std::string& what) const { throw DataError(file + ": " + path + ": " + what); }
  Bad bad() const {
    // Captures the Place itself, not a copy of its path: the Place must outlive the callback, and
    // a later change to the path shows in its messages.
    return [this](const std::string& w) { fail(w); };
  }
  Bad badIn(std::string entry) const {
    // The entry text is moved into the callback, so callers may pass a temporary; the Place is
    // still only pointed to.
    return [this, entry = std::move(entry)](const std::string& w) { fail(entry + ": " + w); };
  }
};

ObjectDesc ObjectReader::read(const json& j, const std::string& pathIn, bool topLevel) const {
  Place at{file, pathIn};
  // A value that is not an object gets end() here, so the path can be prepared before checkKeys
  // looks at the value.
  auto name = j.is_object() ? j.find("name") : j.end();
  // Adds the name to the index, as in objects[3] followed by the quoted name, so that a message
  // can be matched to the object without counting entries. Children inherit this longer path.
  if (j.is_object() && name != j.end() && name->is_string()) at.path += " " + inQuotes(name->get<std::string>());
  const Bad bad = at.bad();
  checkKeys(j, kObjectKeys, bad);
  ObjectDesc d;
  // Decided before the name is required, since a copy may leave its name out. The rest of the
  // description keeps its defaults; only `placed` is filled.
  if (j.contains("template")) {
    if (!topLevel) bad("a template copy can only be placed at the top of a scene");
    d.placed = readPlacement(j, at);
    return d;
  }
  if (name == j.end() || !name->is_string()) bad("an object needs a \"name\" text");
  d.name = name->get<std::string>();
  d.tag = get<std::string>(j, "tag", "Untagged", bad);
  if (auto it = j.find("position"); it != j.end()) d.position = readVec3(*it, bad);
  // The file holds three Euler angles; the description holds the quaternion made from them.
  if (auto it = j.find("rotation"); it != j.end()) d.rotation = Quat::euler(readVec3(*it, bad));
  if (auto it = j.find("scale"); it != j.end()) d.scale = readVec3(*it, bad);
  d.active = get<bool>(j, "active", true, bad);

  // In the order the components are added to every copy.
  if (auto it = j.find("rigidbody"); it != j.end()) readRigidBody(*it, at, d);
  if (auto it = j.find("colliders"); it != j.end()) readColliders(*it, at, d);
  // Only the presence of the key counts; its value is not read.
  d.animator = j.contains("animator");
  if (auto it = j.find("audio"); it != j.end()) readAudio(*it, at, d);
  if (auto it = j.find("text"); it != j.end()) readText(*it, at, d);
  if (auto it = j.find("image"); it != j.end()) readImage(*it, at, d);
  if (auto it = j.find("button"); it != j.end()) readButton(*it, at, d);
  if (auto it = j.find("particles"); it != j.end()) readParticles(*it, at, d);
  if (auto it = j.find("shape"); it != j.end()) readShape(*it, at, d);
  if (auto it = j.find("behaviours"); it != j.end()) readBehaviours(*it, at, d);
  if (auto it = j.find("children"); it != j.end()) readChildren(*it, at, d);
  return d;
}

PlacementDesc ObjectReader::readPlacement(const json& j, const Place& at) const {
  const Bad bad = at.bad();
  // checkKeys has already let through every object key, so this second, smaller set is what turns
  // away "scale", "tag", components and children on a copy.
  static const std::set<std::string> allowed = {"template", "name", "position", "rotation", "active", "note"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!allowed.count(it.key()))
      bad("a template copy takes only \"template\", \"name\", \"position\", \"rotation\" and \"active\", not " + inQuotes(it.key()));
  std::string tname = get<std::string>(j, "template", "", bad);
  // The look-up result goes straight into the placement and is tested on the next line, before
  // anything uses it.
  PlacementDesc p{findTemplate(tname), {}, {}, {}, {}};
  if (!p.tmpl) bad("unknown template " + inQuotes(tname));
  // Without a name of its own, a copy of template Crate is called Crate(Clone).
  p.name = j.contains("name") ? get<std::string>(j, "name", "", bad) : tname + "(Clone)";
  if (auto it = j.find("position"); it != j.end()) p.position = readVec3(*it, bad);
  if (auto it = j.find("rotation"); it != j.end()) p.rotation = Quat::euler(readVec3(*it, bad));
  // Set only when the file gives it, so that "not stated" stays distinct from true or false.
  if (j.contains("active")) p.active = get<bool>(j, "active", true, bad);
  return p;
}

void ObjectReader::readRigidBody(const json& rb, const Place& at, ObjectDesc& d) const {
  const Bad bad = at.badIn("rigidbody");
  checkKeys(rb,
            {"mass", "drag", "angularDrag", "useGravity", "kinematic", "freeze", "friction", "restitution", "canSleep", "layer", "note"},
            bad);
  // Starts from the default settings and passes each one back as its own fallback, so the defaults
  // live in RigidBodySettings alone.
  RigidBodySettings s;
  s.mass = get<float>(rb, "mass", s.mass, bad);
  s.drag = get<float>(rb, "drag", s.drag, bad);
  s.angularDrag = get<float>(rb, "angularDrag", s.angularDrag, bad);
  s.useGravity = get<bool>(rb, "useGravity", s.useGravity, bad);
  s.kinematic = get<bool>(rb, "kinematic", s.kinematic, bad);
  s.friction = get<float>(rb, "friction", s.friction, bad);
  s.restitution = get<float>(rb, "restitution", s.restitution, bad);
  s.canSleep = get<bool>(rb, "canSleep", s.canSleep, bad);
  if (auto it = rb.find("freeze"); it != rb.end()) s.freeze = readFreeze(*it, bad);
  if (auto it = rb.find("layer"); it != rb.end()) s.layer = readLayer(*it, bad);
  // Checked after the defaults are in, and for kinematic bodies too. Bullet takes mass 0 to mean a
  // static body.
  if (s.mass <= 0) bad("mass must be above 0");
  d.rigidbody = s;
}

void ObjectReader::readColliders(const json& list, const Place& at, ObjectDesc& d) const {
  if (!list.is_array()) at.fail("\"colliders\" must be a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& c = list[i];
    const Bad bad = at.badIn("colliders[" + std::to_string(i) + "]");
    checkKeys(c, {"shape", "center", "size", "radius", "height", "axis", "trigger", "note"}, bad);
    Collider col;
    // A collider without a "shape" is a box.
    col.shape = readColliderShape(get<std::string>(c, "shape", "box", bad), bad);
    if (auto it = c.find("center"); it != c.end()) col.center = readVec3(*it, bad);
    if (auto it = c.find("size"); it != c.end()) col.size = readVec3(*it, bad);
    col.radius = get<float>(c, "radius", col.radius, bad);
    col.height = get<float>(c, "height", col.height, bad);
    col.axis = get<int>(c, "axis", col.axis, bad);
    // 0, 1 and 2 stand for x, y and z, as the capsule set-up in body_setup.cpp reads them. The
    // range is checked for every shape, though only a capsule uses the axis there.
    if (col.axis < 0 || col.axis > 2) bad("axis must be 0, 1 or 2");
    col.trigger = get<bool>(c, "trigger", false, bad);
    d.colliders.push_back(col);
  }
}

void ObjectReader::readAudio(const json& list, const Place& at, ObjectDesc& d) const {
  if (!list.is_array()) at.fail("\"audio\" must be a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& a = list[i];
    const Bad bad = at.badIn("audio[" + std::to_string(i) + "]");
    checkKeys(a, {"clip", "loop", "playOnAwake", "volume", "note"}, bad);
    AudioSource& s = d.audio.emplace_back();
    s.clip.id = get<std::string>(a, "clip", "", bad);
    s.loop = get<bool>(a, "loop", false, bad);
    s.playOnAwake = get<bool>(a, "playOnAwake", false, bad);
    s.volume = get<float>(a, "volume", 1, bad);
  }
}

// A plain text serves both languages; an object must hold both "ja" and "en" as texts. `where`
// names the entry in the message, since this takes the Place and not an entry's callback.
LocalText ObjectReader::readLocalText(const json& v, const Place& at, const char* where) const {
  if (v.is_string()) return {v.get<std::string>(), v.get<std::string>()};
  if (v.is_object() && v.contains("ja") && v.contains("en") && v["ja"].is_string() && v["en"].is_string())
    return {v["en"].get<std::string>(), v["ja"].get<std::string>()};
  at.fail(std::string(where) + ": expected a text or {\"ja\": ..., \"en\": ...}, found " + v.dump());
}

void ObjectReader::readText(const json& t, const Place& at, ObjectDesc& d) const {
  const Bad bad = at.badIn("text");
  checkKeys(t, {"text", "color", "fontSize", "note"}, bad);
  // The key alone creates the component: an empty "text" object still gives a text with default
  // settings.
  TextDesc& out = d.text.emplace();
  if (auto it = t.find("text"); it != t.end()) out.text = readLocalText(*it, at, "text");
  if (auto it = t.find("color"); it != t.end()) out.widget.color = readColor(*it, bad);
  out.widget.fontSize = get<float>(t, "fontSize", out.widget.fontSize, bad);
}

void ObjectReader::readImage(const json& im, const Place& at, ObjectDesc& d) const {
  const Bad bad = at.badIn("image");
  checkKeys(im, {"sprite", "material", "color", "note"}, bad);
  ImageWidget& w = d.image.emplace();
  w.sprite.id = get<std::string>(im, "sprite", "", bad);
  w.material.id = get<std::string>(im, "material", "", bad);
  if (auto it = im.find("color"); it != im.end()) w.color = readColor(*it, bad);
}

void ObjectReader::readButton(const json& b, const Place& at, ObjectDesc& d) const {
  const Bad bad = at.badIn("button");
  checkKeys(b, {"label", "onClick", "interactable", "note"}, bad);
  ButtonDesc& out = d.button.emplace();
  if (auto it = b.find("label"); it != b.end()) out.label = readLocalText(*it, at, "button label");
  out.widget.interactable = get<bool>(b, "interactable", true, bad);
  if (auto it = b.find("onClick"); it != b.end()) {
    if (!it->is_array()) bad("\"onClick\" must be a list");
    // Calls are kept in list order. Each takes just "target" and "handler"; "note" is not among
    // the allowed keys here.
    for (const json& c : *it) {
      checkKeys(c, {"target", "handler"}, bad);
      out.widget.onClick.push_back({get<std::string>(c, "target", "", bad), get<std::string>(c, "handler", "", bad)});
    }
  }
}

void ObjectReader::readParticles(const json& p, const Place& at, ObjectDesc& d) const {
  const Bad bad = at.badIn("particles");
  checkKeys(p, {"playOnAwake", "note"}, bad);
  d.particles.emplace().playOnAwake = get<bool>(p, "playOnAwake", true, bad);
}

void ObjectReader::readShape(const json& s, const Place& at, ObjectDesc& d) const {
  const Bad bad = at.badIn("shape");
  checkKeys(s, {"kind", "size", "color", "note"}, bad);
  ShapeHint& h = d.shape.emplace();
  h.shape = get<std::string>(s, "kind", "box", bad);
  // The kind stays a text in ShapeHint, so it is compared here and not mapped to ColliderShape.
  if (h.shape != "box" && h.shape != "sphere" && h.shape != "capsule") bad("unknown kind " + inQuotes(h.shape));
  if (auto it = s.find("size"); it != s.end()) h.size = readVec3(*it, bad);
  if (auto it = s.find("color"); it != s.end()) {
    h.color = readColor(*it, bad);
    // Records that the colour came from the file, which the colour value alone cannot show.
    h.hasColor = true;
  }
}

void ObjectReader::readBehaviours(const json& list, const Place& at, ObjectDesc& d) const {
  if (!list.is_array()) at.fail("\"behaviours\" must be a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& b = list[i];
    const std::string entry = "behaviours[" + std::to_string(i) + "]";
    const Bad bad = at.badIn(entry);
    checkKeys(b, {"class", "fields", "note"}, bad);
    std::string cls = get<std::string>(b, "class", "", bad);
    // The class must be registered before the file is read, for the description keeps a pointer to
    // its ClassInfo.
    const ClassInfo* info = classes.find(cls);
    if (!info) bad("unknown behaviour class " + inQuotes(cls));
    auto fields = b.find("fields");
    // `fields` stays a pointer into the JSON, null when the key is absent. The path is built now,
    // while the Place exists, so that later errors can still name the entry.
    BehaviourDesc& out =
        d.behaviours.emplace_back(BehaviourDesc{info, at.path + ": " + entry + " " + cls, fields == b.end() ? nullptr : &*fields, {}});
    // The fields are checked as they are applied, once every object they may name exists.
    if (!out.fields || !out.fields->is_object()) continue;
    for (auto it = out.fields->begin(); it != out.fields->end(); ++it) {
      // Resolves each field name to its setter once, so applying the description need not search
      // again. An unknown name is kept with a null setter and its path, not reported here.
      auto setter = info->fields.find(it.key());
      out.fieldEntries.push_back(
          {setter == info->fields.end() ? nullptr : &setter->second, &it.value(), out.path + ": field " + inQuotes(it.key())});
    }
  }
}

void ObjectReader::readChildren(const json& list, const Place& at, ObjectDesc& d) const {
  if (!list.is_array()) at.fail("\"children\" must be a list");
  // Passing false bars template copies at any depth below the top. The path grows with each level:
  // the first child of objects[3] is read at the parent's path followed by ": children[0]".
  for (size_t i = 0; i < list.size(); ++i) d.children.push_back(read(list[i], at.path + ": children[" + std::to_string(i) + "]", false));
}

}  // namespace kelso
