/*
 * Carries the progress record between MyMove's static fields and JSON, both ways through the table
 * in progressFields. Writing visits each field and emits its present value. Reading goes from file
 * to text to parsed JSON and ends in applyProgressJson, which first checks every entry and
 * collects the writes as closures, then resets the record and runs them. The record belongs to
 * MyMove and not to an engine, so loading needs no scene.
 */
#include "app/headless/progress_json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "engine/json_text.h"
#include "engine/prefs/durable_file.h"
#include "platform/decimal.h"
#include "player/my_move.h"

namespace kelso::headless {

namespace {

using Slot = std::variant<int*, float*, std::span<int>>;

// The kind of pointer held in `slot` decides both which JSON values are accepted and how the field
// is written.
struct ProgressField {
  const char* key;
  Slot slot;
};

// Built on first use and then kept. The slots point at the fields themselves, so a later read sees
// current values, and the order here is the order of the keys in the output.
const std::vector<ProgressField>& progressFields() {
  static const std::vector<ProgressField> fields = {
      {"Aria", &MyMove::Aria},
      {"KenLV", &MyMove::KenLV},
      {"Money", &MyMove::Money},
      {"Item", std::span<int>(MyMove::Item)},
      {"Tres", std::span<int>(MyMove::Tres)},
      {"AriaMove", &MyMove::AriaMove},
      {"hp", &MyMove::hp},
      {"maxhp", &MyMove::maxhp},
      {"mp", &MyMove::mp},
      {"AdFlg", &MyMove::AdFlg},
  };
  return fields;
}

std::string keyList() {
  std::string out;
  for (const ProgressField& f : progressFields()) out += (out.empty() ? "" : ", ") + std::string(f.key);
  return out;
}

// The unsigned case must come first, because is_number_integer is true for it as well: read as
// int64_t, 18446744073709551615 would become -1 and pass the range test. A number stored as
// floating point, such as 1.0, is refused.
std::optional<int> asInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

// Whole numbers are accepted too. The finite test follows the narrowing, so that 1e300, a finite
// double but too large for a float, is refused.
std::optional<float> asFloat(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  auto f = static_cast<float>(v.get<double>());
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

// Checks the value and returns the write that sets it, or an empty function and `what` filled.
std::function<void()> prepareWrite(const Slot& slot, const nlohmann::json& v, std::string& what) {
  struct Visitor {
    const nlohmann::json& v;
    std::string& what;
    // An empty std::function tests as false, which is how applyProgressJson sees the failure.
    std::function<void()> fail(const std::string& message) const {
      what = message;
      return {};
    }
    std::function<void()> operator()(int* p) const {
      auto i = asInt(v);
      if (!i) return fail("expected a whole number");
      // Pointer and checked value are copied into the closure, so it can run after the JSON and
      // this visitor are gone.
      return [p, x = *i] { *p = x; };
    }
    std::function<void()> operator()(float* p) const {
      auto f = asFloat(v);
      if (!f) return fail("expected a number");
      return [p, x = *f] { *p = x; };
    }
    std::function<void()> operator()(std::span<int> s) const {
      std::string expected = "expected an array of " + std::to_string(s.size()) + " whole numbers";
      // The length must match exactly, because the later copy writes as many elements as were
      // given.
      if (!v.is_array() || v.size() != s.size()) return fail(expected);
      std::vector<int> values;
      for (const auto& e : v) {
        auto i = asInt(e);
        if (!i) return fail(expected);
        values.push_back(*i);
      }
      return [s, values] { std::copy(values.begin(), values.end(), s.begin()); };
    }
  };
  return std::visit(Visitor{v, what}, slot);
}

}  // namespace

nlohmann::ordered_json floatToJson(float f) {
  // JSON has no way to write an infinity or NaN, so they become null.
  if (!std::isfinite(f)) return nullptr;
  // The double nearest the float's shortest text, so that the file shows that text.
  double d = 0;
  // Widening 0.71f directly would show digits near 0.70999998; going through the text "0.71" gives
  // the double that prints as 0.71.
  readDecimal(shortestDecimal(f), d);
  return d;
}

nlohmann::ordered_json progressToJson() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const ProgressField& f : progressFields()) {
    // The lambda is compiled once for each kind of slot, and `if constexpr` keeps only the branch
    // that fits; the last one copies a span into a vector, which becomes a JSON array.
    std::visit(
        [&](const auto& slot) {
          using T = std::decay_t<decltype(slot)>;
          if constexpr (std::is_same_v<T, int*>)
            out[f.key] = *slot;
          else if constexpr (std::is_same_v<T, float*>)
            out[f.key] = floatToJson(*slot);
          else
            out[f.key] = std::vector<int>(slot.begin(), slot.end());
        },
        f.slot);
  }
  return out;
}

void applyProgressJson(const nlohmann::json& state, const std::string& file) {
  if (!state.is_object()) throw StateError("state " + file + ": expected a JSON object with the keys " + keyList());
  std::vector<std::function<void()>> writes;
  for (auto entry = state.begin(); entry != state.end(); ++entry) {
    const std::string& key = entry.key();
    const nlohmann::json& value = entry.value();
    auto it = std::find_if(progressFields().begin(), progressFields().end(), [&](const ProgressField& f) { return key == f.key; });
    if (it == progressFields().end()) throw StateError("state " + file + ": unknown key \"" + key + "\" (the keys are " + keyList() + ")");
    std::string what;
    auto write = prepareWrite(it->slot, value, what);
    if (!write) throw StateError("state " + file + ": key \"" + key + "\": " + what);
    writes.push_back(std::move(write));
  }
  // The reset has to stand between the checks and the writes: earlier, a bad key would cost the
  // old record; later, it would wipe the new values. {"Money": 50} thus gives Money 50 and fresh
  // values elsewhere.
  MyMove::resetProgress();
  for (const auto& w : writes) w();
}

void applyProgressText(const std::string& text, const std::string& file) {
  nlohmann::json state;
  try {
    state = parseJsonText(text);
  } catch (const JsonTextError& e) {
    throw StateError("state " + file + ": " + e.what());
  }
  withJsonErrors<StateError>("state " + file + ": ", [&] { applyProgressJson(state, file); });
}

void loadProgressFile(const std::string& path) {
  FileRead read = readWholeFile(path);
  // Tested before parsing, so that an unreadable file is reported with its own reason and not as
  // malformed JSON.
  if (read.status != FileRead::Status::Ok) throw StateError("state " + path + ": cannot be read (" + read.error + ")");
  applyProgressText(read.bytes, path);
}

}  // namespace kelso::headless
