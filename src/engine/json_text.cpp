/*
 * Parses JSON text and rewords the library's exceptions. parseJsonText rethrows a failure as
 * JsonTextError, with the message from describeJsonError. That function strips the library's tag
 * and, for a number overflow, searches the text again to find the position.
 */
#include "engine/json_text.h"

#include <algorithm>

namespace kelso {

namespace {

// "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
std::string_view withoutTag(std::string_view what) {
  if (what.rfind("[json.exception.", 0) == 0)
    if (size_t end = what.find("] "); end != std::string_view::npos) return what.substr(end + 2);
  return what;
}

// Line and column (both from 1) of the first place `token` stands in `text`.
std::string placeOf(std::string_view text, std::string_view token) {
  // An empty token would match at offset 0 and report a false place, so it counts as not found.
  size_t at = token.empty() ? std::string_view::npos : text.find(token);
  if (at == std::string_view::npos) return "";
  size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  size_t lineStart = text.rfind('\n', at);
  size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
  return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string describeJsonError(const nlohmann::json::exception& e, std::string_view text) {
  std::string_view what = withoutTag(e.what());
  // 406: "number overflow parsing '1e999'", raised by the parser without a position.
  if (e.id == 406) {
    size_t open = what.find('\'');
    size_t close = what.rfind('\'');
    // The token lies between the first and last quote; without such a pair the whole message
    // stands in for it.
    std::string_view token = open != std::string_view::npos && close > open ? what.substr(open + 1, close - open - 1) : what;
    return "the number " + std::string(token) + " is too large" + placeOf(text, token);
  }
  if (dynamic_cast<const nlohmann::json::parse_error*>(&e)) return "not valid JSON: " + std::string(what);
  return std::string(what);
}

nlohmann::json parseJsonText(std::string_view text, bool comments) {
  try {
    // The null is the unused parser callback; true makes syntax errors throw, which the catch
    // below relies on.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, comments);
  } catch (const nlohmann::json::exception& e) {
    throw JsonTextError(describeJsonError(e, text));
  }
}

}  // namespace kelso
