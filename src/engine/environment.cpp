/*
 * Works out the language and the date, from the process or from text. Variable reads go through
 * the lookup passed in, so systemLanguage sees just what that returns. The parsers refuse bad text
 * by returning nullopt.
 */
#include "engine/environment.h"

#include <array>
#include <cstdlib>
#include <ctime>

namespace kelso {

const char* systemEnv(const char* name) {
  return std::getenv(name);
}

std::optional<std::string> envValue(const EnvLookup& env, const char* name) {
  const char* value = env(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

Language systemLanguage(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable set decides alone: LC_ALL=C gives English even when LANG is ja_JP.
    if (auto value = envValue(env, name)) return value->starts_with("ja") ? Language::Japanese : Language::English;
  }
  return Language::English;
}

std::optional<Language> parseLanguage(std::string_view text) {
  if (text == "ja") return Language::Japanese;
  if (text == "en") return Language::English;
  return std::nullopt;
}

LocalDate localToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0, so January is stored as 1.
  return LocalDate{local.tm_mon + 1, local.tm_mday};
}

namespace {

std::optional<int> twoDigits(std::string_view text) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return std::nullopt;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// Longest month lengths, February counted with its leap day.
constexpr std::array<int, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

std::optional<LocalDate> parseDate(std::string_view text) {
  // The length test comes first, so text[2] and both substr calls stay in range.
  if (text.size() != 5 || text[2] != '-') return std::nullopt;
  auto month = twoDigits(text.substr(0, 2));
  auto day = twoDigits(text.substr(3, 2));
  if (!month || !day || *month < 1 || *month > 12) return std::nullopt;
  // The month is known to be 1 to 12 here, which keeps the index inside the table.
  if (*day < 1 || *day > kDaysInMonth[static_cast<size_t>(*month - 1)]) return std::nullopt;
  return LocalDate{*month, *day};
}

}  // namespace kelso
