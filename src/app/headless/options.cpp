/*
 * Turns the argument strings into an Options value by looking up each name in one table, joined
 * from the built-in options and the caller's window options. parseOptions handles the form of the
 * arguments, such as "=" and repeats, while each entry's setter checks and stores its own value.
 * Rules that join several options wait until all arguments are read, so their order does not
 * matter. usage prints from the same two lists, so a new entry appears in the help by itself.
 */
#include "app/headless/options.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "app/headless/numbers.h"
#include "engine/environment.h"

namespace kelso::headless {

namespace {

using Setter = void (*)(Options&, const std::string& value);

// The setter is a plain function pointer, which lambdas without captures convert to; this lets the
// table be constexpr.
struct OptionSpec {
  std::string_view name;
  std::string_view valueHint;  // empty: a flag without a value
  Setter set;
};

// The parser lets an empty value through, as in "--scene=", so options that need text refuse it
// here.
void requireText(std::string_view option, const std::string& value) {
  if (value.empty()) badValue(option, value, "a non-empty value");
}

// The size must match the entries: too many would not compile, and too few would leave blank ones
// with a null setter.
constexpr std::array<OptionSpec, 12> kOptions = {{
    {"--headless", "", [](Options& o, const std::string&) { o.headless = true; }},
    {"--help", "", [](Options& o, const std::string&) { o.help = true; }},
    {"--scene", "NAME",
     [](Options& o, const std::string& v) {
       requireText("--scene", v);
       o.scene = v;
     }},
    {"--seconds", "S",
     [](Options& o, const std::string& v) {
       auto s = parseFinite(v);
       // Both ends of the range are allowed. NaN, which would pass both comparisons, has already
       // been refused by parseFinite.
       if (!s || *s < 0 || *s > kMaxSeconds) badValue("--seconds", v, "a number of seconds from 0 to 1000000");
       o.seconds = *s;
     }},
    {"--script", "FILE",
     [](Options& o, const std::string& v) {
       requireText("--script", v);
       o.scriptPath = v;
     }},
    {"--seed", "N",
     [](Options& o, const std::string& v) {
       auto n = parseUnsigned(v);
       if (!n) badValue("--seed", v, "a whole number from 0 to 18446744073709551615");
       o.seed = *n;
     }},
    {"--prefs", "DIR",
     [](Options& o, const std::string& v) {
       requireText("--prefs", v);
       o.prefsDir = v;
     }},
    {"--lang", "ja|en",
     [](Options& o, const std::string& v) {
       auto l = parseLanguage(v);
       if (!l) badValue("--lang", v, "ja or en");
       o.language = *l;
     }},
    {"--date", "MM-DD",
     [](Options& o, const std::string& v) {
       auto d = parseDate(v);
       if (!d) badValue("--date", v, "a date MM-DD such as 04-01");
       o.date = *d;
     }},
    {"--state", "FILE",
     [](Options& o, const std::string& v) {
       requireText("--state", v);
       o.statePath = v;
     }},
    {"--dump", "FILE",
     [](Options& o, const std::string& v) {
       requireText("--dump", v);
       o.dumpPath = v;
     }},
    {"--record", "FILE",
     [](Options& o, const std::string& v) {
       requireText("--record", v);
       o.recordPath = v;
     }},
}};

// An entry of either table, as the parser walks them.
struct Entry {
  std::string_view name;
  std::string_view valueHint;
  std::function<void(const std::string&)> set;
  bool windowOnly;
};

// Wraps the built-in setters so that both kinds of entry take only the value. The closures refer
// to `opts`, and the names are views into the two lists, so the table must not outlive either.
std::vector<Entry> entries(Options& opts, std::span<const WindowOption> windowOptions) {
  std::vector<Entry> out;
  for (const OptionSpec& s : kOptions)
    out.push_back({s.name, s.valueHint, [&opts, set = s.set](const std::string& v) { set(opts, v); }, false});
  for (const WindowOption& w : windowOptions) out.push_back({w.name, w.valueHint, w.set, true});
  return out;
}

// Begins with the line break instead of ending with it, so usage adds one at the very end.
std::string listed(std::string_view name, std::string_view valueHint) {
  std::string text = "\n  " + std::string(name);
  if (!valueHint.empty()) text += " " + std::string(valueHint);
  return text;
}

}  // namespace

// For example, --lang fr gives: option --lang: bad value "fr": expected ja or en.
void badValue(std::string_view option, const std::string& value, std::string_view expected) {
  throw OptionError("option " + std::string(option) + ": bad value \"" + value + "\": expected " + std::string(expected));
}

Options parseOptions(const std::vector<std::string>& args, std::span<const WindowOption> windowOptions) {
  Options opts;
  const std::vector<Entry> table = entries(opts, windowOptions);
  std::set<std::string_view> seen;
  // The first window option met, kept for the message, since --headless may still follow it.
  std::optional<std::string_view> windowOnly;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    size_t eq = arg.find('=');
    // Only an argument starting with "--" is cut at "=", so --seed=3 is looked up as --seed.
    // Without "=", eq is npos and substr takes the whole argument.
    std::string_view name = std::string_view(arg).substr(0, arg.rfind("--", 0) == 0 ? eq : std::string::npos);
    auto option = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.name == name; });
    if (option == table.end()) {
      if (arg.rfind("-", 0) == 0) throw OptionError("unknown option " + std::string(name) + " (see --help)");
      throw OptionError("unexpected argument \"" + arg + "\" (options start with --; see --help)");
    }
    // insert reports false for a name already there, so --seed 1 --seed=2 is refused instead of
    // the last one winning.
    if (!seen.insert(option->name).second) throw OptionError("option " + std::string(option->name) + " is given twice");
    if (option->windowOnly && !windowOnly) windowOnly = option->name;
    std::string value;
    if (option->valueHint.empty()) {
      if (eq != std::string::npos) throw OptionError("option " + std::string(option->name) + " takes no value");
    } else if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      // A following "--" means the value was forgotten, as in --scene --seed 3. A single dash is
      // let through, so --seconds -1 reaches the setter and gets its range message. A value that
      // itself starts with "--" has to be given after "=".
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        throw OptionError("option " + std::string(option->name) + " needs a value " + std::string(option->valueHint));
      // Steps past the value, so that the loop does not read it as an option.
      value = args[++i];
    }
    option->set(value);
  }
  // Asking for help lifts this requirement, so --headless --help is accepted without a scene.
  if (opts.headless && !opts.help && opts.scene.empty()) throw OptionError("option --scene NAME is required with --headless");
  if (opts.headless && windowOnly) throw OptionError("option " + std::string(*windowOnly) + " is for the window, not --headless");
  return opts;
}

std::string usage(std::span<const WindowOption> windowOptions) {
  std::string text =
      "usage: kelso --headless --scene NAME [options]   a run without a window\n"
      "       kelso [options] [window options]          the game in a window (see README.md)\n"
      "options:";
  for (const OptionSpec& s : kOptions) text += listed(s.name, s.valueHint);
  if (!windowOptions.empty()) {
    text += "\nwindow options:";
    for (const WindowOption& w : windowOptions) text += listed(w.name, w.valueHint);
  }
  return text + "\n";
}

}  // namespace kelso::headless
