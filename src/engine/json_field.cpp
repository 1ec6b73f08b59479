/*
 * Reads one JSON value as the type the caller asks for, and reports any mismatch through error().
 * Entries of lists and objects become child fields, made on first use and owned by their parent,
 * so a reference from at() or get() lives as long as the parent. The JSON itself is only
 * referenced and must outlive the fields.
 */
#include "engine/json_field.h"

#include <climits>
#include <cmath>

#include "engine/engine.h"
#include "engine/json_read.h"

namespace kelso {

using jsonread::inQuotes;

int JsonField::asInt() const {
  // The range is tested as a double because get<int>() would narrow silently; 3000000000 falls
  // through to the error.
  if (v_.is_number_integer() && v_.get<double>() >= INT_MIN && v_.get<double>() <= INT_MAX) return v_.get<int>();
  if (v_.is_number_float()) {
    double d = v_.get<double>();
    // 3.0 reads as 3 while 2.5 is refused; the 2e9 bound keeps the cast within int.
    if (std::floor(d) == d && std::fabs(d) < 2e9) return static_cast<int>(d);
  }
  error("expected a whole number, found " + v_.dump());
}

float JsonField::asFloat() const {
  if (!v_.is_number() || !std::isfinite(v_.get<float>())) error("expected a number, found " + v_.dump());
  return v_.get<float>();
}

bool JsonField::asBool() const {
  if (!v_.is_boolean()) error("expected true or false, found " + v_.dump());
  return v_.get<bool>();
}

TemplateRef JsonField::asTemplate() const {
  if (v_.is_null()) return {};
  std::string name = str("a template name");
  if (!e_) error("no template can be named here");
  TemplateRef t = e_->templateNamed(name);
  if (!t) error("unknown template " + inQuotes(name));
  return t;
}

GameObject JsonField::asObject() const {
  if (v_.is_null()) return {};
  std::string name = str("an object name");
  if (!lookup_) error("no object can be named here");
  GameObject o = (*lookup_)(name);
  if (!o.alive()) error("unknown object " + inQuotes(name));
  return o;
}

size_t JsonField::size() const {
  if (!v_.is_array()) error("expected a list, found " + v_.dump());
  return v_.size();
}

const FieldSource& JsonField::at(size_t i) const {
  if (i >= size()) error("has no entry " + std::to_string(i));
  // Fills every gap up to i, so items_[k] always stands for entry k: at(2) on a new list makes 0,
  // 1 and 2.
  while (items_.size() <= i) {
    size_t k = items_.size();
    items_.push_back(std::unique_ptr<JsonField>(new JsonField(v_.at(k), *this, k, nullptr)));
  }
  return *items_[i];
}

const FieldSource& JsonField::get(const std::string& key) const {
  if (!v_.is_object()) error("expected an object, found " + v_.dump());
  if (!v_.contains(key)) error("needs an entry " + inQuotes(key));
  auto it = members_.find(key);
  if (it == members_.end()) {
    // The map node comes first because the child keeps a pointer to its key; the caller's string
    // may be gone by the time path() runs.
    it = members_.emplace(key, nullptr).first;
    it->second.reset(new JsonField(v_.at(key), *this, 0, &it->first));
  }
  return *it->second;
}

std::vector<std::string> JsonField::keys() const {
  if (!v_.is_object()) error("expected an object, found " + v_.dump());
  std::vector<std::string> out;
  for (auto it = v_.begin(); it != v_.end(); ++it) out.push_back(it.key());
  return out;
}

const std::string& JsonField::path() const {
  if (given_) return *given_;
  // Under a parent "a", entry 2 is "a[2]" and key "b" is "a: b"; the recursion ends at the field
  // with a given path.
  if (built_.empty()) built_ = key_ ? parent_->path() + ": " + *key_ : parent_->path() + "[" + std::to_string(index_) + "]";
  return built_;
}

void JsonField::error(const std::string& what) const {
  if (namesItself_) fail(what);
  throw DataError(what);
}

std::string JsonField::str(const char* what) const {
  if (!v_.is_string()) error(std::string("expected ") + what + ", found " + v_.dump());
  return v_.get<std::string>();
}

}  // namespace kelso
