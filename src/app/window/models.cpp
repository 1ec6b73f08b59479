/*
 * Reads the model JSON into a ModelTable and finds the model for an object. load passes the file's
 * text to parse, which reads "models" before "use", because each entry of "use" must name a model
 * already read. Errors go through one callback, bad, which throws DataError with the source and
 * the entry being read, so the code after a failed check does not run. find relies on those checks
 * when it follows a name to its model.
 */
#include "app/window/models.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/json_read.h"
#include "platform/behaviour.h"

namespace kelso::window {

namespace {

using jsonread::json;

// Quad is left out, so a data file that asks for it gets the unknown-name error.
const std::map<std::string, MeshKind>& meshNames() {
  static const std::map<std::string, MeshKind> table = {
      {"box", MeshKind::Box}, {"sphere", MeshKind::Sphere}, {"cylinder", MeshKind::Cylinder}, {"cone", MeshKind::Cone}};
  return table;
}

// There is no name for Fixed; readPart sets it when the colour is given by value.
const std::map<std::string, PartPaint>& paintNames() {
  static const std::map<std::string, PartPaint> table = {{"body", PartPaint::Body}, {"dark", PartPaint::Dark}, {"light", PartPaint::Light}};
  return table;
}

const std::map<std::string, Surface>& surfaceNames() {
  static const std::map<std::string, Surface> table = {{"lit", Surface::Lit}, {"glow", Surface::Glow}};
  return table;
}

// bad has to throw here: the lines after each check use the string or the iterator without testing
// again.
template <class T>
T named(const std::map<std::string, T>& table, const json& j, const std::string& what, const jsonread::Bad& bad) {
  if (!j.is_string()) bad(what + ": expected a name, found " + j.dump());
  auto it = table.find(j.get<std::string>());
  if (it == table.end()) bad(what + ": unknown \"" + j.get<std::string>() + "\"");
  return it->second;
}

// Only "mesh" is required; a key that is absent keeps the default from ModelPart.
ModelPart readPart(const json& j, const jsonread::Bad& bad) {
  jsonread::checkKeys(j, {"mesh", "at", "size", "turn", "color", "surface", "swing"}, bad);
  ModelPart p;
  if (!j.contains("mesh")) bad("a part needs \"mesh\"");
  p.mesh = named(meshNames(), j["mesh"], "mesh", bad);
  if (j.contains("at")) p.at = jsonread::readVec3(j["at"], bad);
  if (j.contains("size")) p.size = jsonread::readVec3(j["size"], bad);
  if (j.contains("turn")) p.turn = Quat::euler(jsonread::readVec3(j["turn"], bad));
  if (j.contains("color")) {
    if (j["color"].is_string()) {
      p.paint = named(paintNames(), j["color"], "color", bad);
    } else {
      p.paint = PartPaint::Fixed;
      p.color = jsonread::readColor(j["color"], bad);
    }
  }
  if (j.contains("surface")) p.surface = named(surfaceNames(), j["surface"], "surface", bad);
  // Must follow the reading of "at" and "turn": a swing that gives just one of them takes the
  // other from the resting pose, so both swing fields are set together.
  if (j.contains("swing")) {
    const json& s = j["swing"];
    jsonread::checkKeys(s, {"at", "turn"}, bad);
    p.swingAt = s.contains("at") ? jsonread::readVec3(s["at"], bad) : p.at;
    p.swingTurn = s.contains("turn") ? Quat::euler(jsonread::readVec3(s["turn"], bad)) : p.turn;
  }
  return p;
}

}  // namespace

ModelTable ModelTable::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string());
}

ModelTable ModelTable::parse(const std::string& text, const std::string& where) {
  // bad holds this by reference, so it must be updated before each entry is read. A message then
  // reads like: FILE: models "bat" parts[0]: a part needs "mesh".
  std::string at;
  const jsonread::Bad bad = [&](const std::string& msg) { throw DataError(where + ": " + at + (at.empty() ? "" : ": ") + msg); };
  json root;
  try {
    // The last two arguments make syntax errors throw and let the file contain comments.
    root = json::parse(text, nullptr, true, true);
  } catch (const json::parse_error& e) {
    bad(e.what());
  }
  jsonread::checkKeys(root, {"models", "use"}, bad);
  ModelTable t;
  if (!root.contains("models") || !root["models"].is_object()) bad("expected \"models\": { NAME: MODEL, ... }");
  for (auto it = root["models"].begin(); it != root["models"].end(); ++it) {
    at = "models \"" + it.key() + "\"";
    // "note" is accepted but never read, so it can hold free text.
    jsonread::checkKeys(*it, {"parts", "facesSwordsman", "note"}, bad);
    Model m;
    m.facesSwordsman = jsonread::get<bool>(*it, "facesSwordsman", false, bad);
    if (!it->contains("parts") || !(*it)["parts"].is_array() || (*it)["parts"].empty()) bad("expected \"parts\": [PART, ...]");
    for (size_t i = 0; i < (*it)["parts"].size(); ++i) {
      at = "models \"" + it.key() + "\" parts[" + std::to_string(i) + "]";
      m.parts.push_back(readPart((*it)["parts"][i], bad));
    }
    t.models_[it.key()] = std::move(m);
  }
  at = "use";
  // "use" may be absent; the three lookup maps then stay empty.
  const json use = root.value("use", json::object());
  jsonread::checkKeys(use, {"name", "class", "tag"}, bad);
  for (auto [key, into] : {std::pair{"name", &t.byName_}, std::pair{"class", &t.byClass_}, std::pair{"tag", &t.byTag_}}) {
    if (!use.contains(key)) continue;
    if (!use[key].is_object()) bad(std::string(key) + ": expected { KEY: MODEL, ... }");
    for (auto it = use[key].begin(); it != use[key].end(); ++it) {
      at = std::string("use ") + key + " \"" + it.key() + "\"";
      // Guarantees that every stored value is a key of models_, which find needs for its at().
      if (!it->is_string() || !t.models_.count(it->get<std::string>())) bad("names no model: " + it->dump());
      (*into)[it.key()] = it->get<std::string>();
    }
  }
  return t;
}

// Tries name, then class, then tag, and the first hit wins.
const Model* ModelTable::find(const std::string& name, const std::string& behaviourClass, const std::string& tag) const {
  constexpr std::string_view kClone = "(Clone)";
  std::string base = name;
  // A reference, so it sees the shortened name after the resize below.
  const std::string& key0 = base;
  // Removes one suffix: "Bat(Clone)" becomes "Bat". A name that is just "(Clone)" stays whole, as
  // the size test is strict.
  if (base.size() > kClone.size() && base.compare(base.size() - kClone.size(), kClone.size(), kClone) == 0)
    base.resize(base.size() - kClone.size());
  for (auto [key, from] : {std::pair{&key0, &byName_}, std::pair{&behaviourClass, &byClass_}, std::pair{&tag, &byTag_}}) {
    auto it = from->find(*key);
    if (it != from->end()) return &models_.at(it->second);
  }
  return nullptr;
}

}  // namespace kelso::window
