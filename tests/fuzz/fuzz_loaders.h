#pragma once
// What the loader fuzzer feeds: the first byte picks the loader, the rest is the file's text.
// Each loader must take the text or refuse it with the game's own error; anything else that
// escapes (the JSON library's errors, a crash, a sanitizer report) is a fault. The libFuzzer
// harness and the corpus replay in the test suite share this one entry.
#include <string_view>

namespace kelso::fuzz {

enum class Loader { Prefs, Settings, State, Script, Scene, Templates, Count };

// The loader a non-empty input picks by its first byte.
Loader pickedLoader(std::string_view input);

// Runs the loader the input picks; throws only what a loader must never let out.
void fuzzLoaders(std::string_view input);

}  // namespace kelso::fuzz
