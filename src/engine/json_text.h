#pragma once
// One place where JSON text is parsed for every loader, so that no error of the JSON library
// (a syntax error, a number too large for a double, a value of the wrong kind) reaches a player
// in the library's own words: each becomes JsonTextError, which the loaders turn into their own
// error naming the file.
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kelso {

struct JsonTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses the whole text; `comments` allows // and /* */ comments (the data files have them).
nlohmann::json parseJsonText(std::string_view text, bool comments = false);

// The library's message without its "[json.exception...]" tag, in the game's words where the
// library gives no position (a number too large is located in `text` when one is given).
std::string describeJsonError(const nlohmann::json::exception& e, std::string_view text = {});

// Runs `f`; a library error thrown inside it becomes `Error(prefix + description)`, so that a
// loader's own error type and file name wrap whatever the library raised on the way.
template <class Error, class F>
decltype(auto) withJsonErrors(const std::string& prefix, F&& f) {
  try {
    return f();
  } catch (const nlohmann::json::exception& e) {
    throw Error(prefix + describeJsonError(e));
  }
}

}  // namespace kelso
