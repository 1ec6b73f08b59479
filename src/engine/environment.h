#pragma once
// What the process learns from its surroundings: environment settings, the system language and
// the local date. This is the only place the wall clock is read; the logic gets the date from
// World::today(), so a run with a fixed date repeats.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace kelso {

// Looks up an environment variable; null when unset. Injected so that tests need not touch
// the process environment.
using EnvLookup = std::function<const char*(const char*)>;
const char* systemEnv(const char* name);

// The variable's value, or nothing when it is unset or empty (an empty setting counts as unset).
std::optional<std::string> envValue(const EnvLookup& env, const char* name);

// Japanese when the locale that decides messages (LC_ALL, else LC_MESSAGES, else LANG, the first
// one set) names Japanese; English otherwise.
Language systemLanguage(const EnvLookup& env = systemEnv);

// "ja" or "en", as given to --lang.
std::optional<Language> parseLanguage(std::string_view text);

LocalDate localToday();

// "MM-DD" with two digits each, as given to --date; the day must exist in that month in some
// year, so 02-29 is accepted.
std::optional<LocalDate> parseDate(std::string_view text);

}  // namespace kelso
