#pragma once
// The object format of scene and template files, read into descriptions. Every wrong entry
// stops the read with a message that names the file and the entry.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object_desc.h"

namespace kelso {

struct ObjectReader {
  const ClassRegistry& classes;
  const std::string& file;  // named in every message
  // The template a placement names, or null when there is none of that name.
  std::function<const TemplateData*(const std::string&)> findTemplate;

  // `j` at `path` ("objects[3]", "template"); a placement may stand only where `topLevel`. The
  // description points into `j`, which must outlive it.
  ObjectDesc read(const nlohmann::json& j, const std::string& path, bool topLevel) const;

 private:
  struct Place;
  PlacementDesc readPlacement(const nlohmann::json& j, const Place& at) const;
  void readRigidBody(const nlohmann::json& rb, const Place& at, ObjectDesc& d) const;
  void readColliders(const nlohmann::json& list, const Place& at, ObjectDesc& d) const;
  void readAudio(const nlohmann::json& list, const Place& at, ObjectDesc& d) const;
  void readText(const nlohmann::json& t, const Place& at, ObjectDesc& d) const;
  void readImage(const nlohmann::json& im, const Place& at, ObjectDesc& d) const;
  void readButton(const nlohmann::json& b, const Place& at, ObjectDesc& d) const;
  void readParticles(const nlohmann::json& p, const Place& at, ObjectDesc& d) const;
  void readShape(const nlohmann::json& s, const Place& at, ObjectDesc& d) const;
  void readBehaviours(const nlohmann::json& list, const Place& at, ObjectDesc& d) const;
  void readChildren(const nlohmann::json& list, const Place& at, ObjectDesc& d) const;
  LocalText readLocalText(const nlohmann::json& v, const Place& at, const char* where) const;
};

}  // namespace kelso
