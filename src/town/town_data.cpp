/*
 * Turns four JSON tables (townspeople, goods, chests, services) into one TownData and answers
 * lookups on it. A Reader per table parses the text and checks it strictly, and the first fault
 * throws a DataError naming the file and the entry. The result is built once, on the first call of
 * townData(), and kept for the rest of the run, so the lookups can hand out plain pointers into
 * its vectors. A lookup scans from the top and returns the first match or null, which makes row
 * order part of the data's meaning.
 */
#include "town/town_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/behaviour.h"
#include "state/saved_record.h"

namespace kelso {
namespace {

using nlohmann::json;

// Upper bounds for the picture and material numbers in goods.json. PushB0 indexes MatChange with
// the number as read, so a count here must not exceed the real array's size.
constexpr int kButtonPictures = 9;  // the swordsman's ImgChange
constexpr int kPanelMaterials = 5;  // the swordsman's MatChange

// Reads one file, keeping the path of the entry being read for the messages.
class Reader {
 public:
  // A null text means the file is missing. Parser exceptions are rethrown as DataError, so a
  // caller has one type to catch and the message carries the file's path.
  Reader(const std::string& name, const TownFiles& files) : file_("data/town/" + name + ".json") {
    const char* text = files(name);
    if (!text) throw DataError(file_ + ": missing");
    try {
      root_ = json::parse(text);
    } catch (const json::exception& e) {
      throw DataError(file_ + ": " + e.what());
    }
  }
  const json& root() const { return root_; }

  // Builds messages such as "data/town/goods.json: goods[2].slot: expected an item slot 0 to 9,
  // found 12". Since it never returns, the checks below can use the value straight after the test.
  [[noreturn]] void fail(const std::string& path, const std::string& what) const { throw DataError(file_ + ": " + path + ": " + what); }

  // Refuses unknown keys, so a misspelled optional entry is reported instead of being taken as
  // left out. Call it before reading an object's entries: it is also the check that `j` is an
  // object at all. Missing keys are left to `at`.
  void keys(const json& j, const std::string& path, const std::set<std::string>& allowed) const {
    if (!j.is_object()) fail(path, "expected an object, found " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!allowed.count(it.key())) fail(path, "unknown entry \"" + it.key() + "\"");
  }
  // `path` is that of the containing object, not of `key`. The reference points into root_ and
  // lasts only as long as the Reader, so the rows copy what they need.
  const json& at(const json& j, const std::string& path, const char* key) const {
    auto it = j.find(key);
    if (it == j.end()) fail(path, std::string("missing \"") + key + "\"");
    return *it;
  }
  // A number written as 3.0 is refused too, because the parser stores it as floating point.
  int integer(const json& j, const std::string& path) const {
    if (!j.is_number_integer()) fail(path, "expected a whole number, found " + j.dump());
    return j.get<int>();
  }
  std::string string(const json& j, const std::string& path) const {
    if (!j.is_string()) fail(path, "expected a text, found " + j.dump());
    return j.get<std::string>();
  }
  // Both languages are required, so a line cannot lack its text in one of them.
  Text text(const json& j, const std::string& path) const {
    keys(j, path, {"ja", "en"});
    return {string(at(j, path, "ja"), path + ".ja"), string(at(j, path, "en"), path + ".en")};
  }
  // The array and length tests come first, so the indexing after them stays in range. Whole
  // numbers and fractions are both accepted.
  Vec3 vec3(const json& j, const std::string& path) const {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
      fail(path, "expected [x, y, z], found " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  }
  // An empty result means the row applies in any area. Text other than "any" falls through to
  // `integer` and fails there.
  std::optional<int> area(const json& j, const std::string& path) const {
    if (j.is_string() && j.get<std::string>() == "any") return std::nullopt;
    return integer(j, path);
  }
  ObjectMove move(const json& j, const std::string& path) const {
    keys(j, path, {"object", "to"});
    return {string(at(j, path, "object"), path + ".object"), vec3(at(j, path, "to"), path + ".to")};
  }
  // The entry `key` of `j` (at `path`), read as each kind; optional ones may be left out.
  static std::string join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
  // `at` gets the parent's path and the value gets the joined one. For root entries the parent's
  // path is empty, and `join` then gives "buyLabel" without a leading dot.
  int integerAt(const json& j, const std::string& path, const char* key) const { return integer(at(j, path, key), join(path, key)); }
  std::string stringAt(const json& j, const std::string& path, const char* key) const { return string(at(j, path, key), join(path, key)); }
  Text textAt(const json& j, const std::string& path, const char* key) const { return text(at(j, path, key), join(path, key)); }
  bool boolean(const json& j, const std::string& path) const {
    if (!j.is_boolean()) fail(path, "expected true or false, found " + j.dump());
    return j.get<bool>();
  }
  // The list under `key`; an optional one left out is empty.
  const json& listAt(const json& j, const std::string& path, const char* key, bool optional = false) const {
    // Static because the function returns a reference, which must outlive the call.
    static const json kEmpty = json::array();
    if (optional && !j.contains(key)) return kEmpty;
    const json& l = at(j, path, key);
    if (!l.is_array()) fail(join(path, key), "expected a list, found " + l.dump());
    return l;
  }
  // Only an absent key gives an empty result; a key present with null fails as not a whole number.
  std::optional<int> optionalInteger(const json& j, const std::string& path, const char* key) const {
    if (!j.contains(key)) return std::nullopt;
    return integer(j[key], join(path, key));
  }

  // Calls `each` for every entry of the list under `key`, with its path.
  void list(const char* key, const std::function<void(const json&, const std::string&)>& each) const {
    // Top-level tables are required, though they may be empty. The first entry of "goods" gets the
    // path "goods[0]", which the callbacks extend.
    const json& l = at(root_, "", key);
    if (!l.is_array()) fail(key, "expected a list");
    for (size_t i = 0; i < l.size(); ++i) each(l[i], std::string(key) + "[" + std::to_string(i) + "]");
  }

 private:
  std::string file_;
  json root_;
};

// Zero and negative areas are refused here, unlike in `area`, which takes whatever whole number it
// finds.
int areaNumber(const Reader& r, const json& j, const std::string& path) {
  const int area = r.integer(j, path);
  if (area < 1) r.fail(path, "expected an area number 1 or more, found " + j.dump());
  return area;
}

// Once the two spellings are checked, anything but "interstitial" must be "rewarded".
AdKind adKind(const Reader& r, const json& j, const std::string& path) {
  const std::string ad = r.string(j, path);
  if (ad != "interstitial" && ad != "rewarded") r.fail(path, "expected \"interstitial\" or \"rewarded\"");
  return ad == "interstitial" ? AdKind::Interstitial : AdKind::Rewarded;
}

// `v` as an index below `count`; `what` names what it indexes ("an item slot").
void checkIndex(const Reader& r, int v, int count, const std::string& path, const char* what) {
  // The count itself is out of range: with 10 slots, 9 passes and 10 fails.
  if (v < 0 || v >= count)
    r.fail(path, std::string("expected ") + what + " 0 to " + std::to_string(count - 1) + ", found " + std::to_string(v));
}

// An area listed twice in a table by area is a mistake in the data.
void onceEach(const Reader& r, std::set<int>& seen, int area, const std::string& path) {
  if (!seen.insert(area).second) r.fail(path, "area " + std::to_string(area) + " is listed twice");
}

// BT0 is refused because it belongs to the shop counters and buys through PushB0.
int buttonNumber(const Reader& r, const json& j, const std::string& path) {
  const std::string b = r.string(j, path);
  // The length is tested first, so b[2] exists when it is read.
  if (b.size() != 3 || b.compare(0, 2, "BT") != 0 || b[2] < '1' || b[2] > '5')
    r.fail(path, "expected \"BT1\" to \"BT5\", found " + j.dump());
  // Digit characters are consecutive, so "BT3" gives '3' - '0' = 3.
  return b[2] - '0';
}

// Rows keep the file's order, which Human relies on: it applies each matching row top to bottom,
// so a later row's line replaces an earlier one's.
void readTownspeople(TownData& d, const TownFiles& files) {
  Reader r("townspeople", files);
  r.keys(r.root(), "", {"note", "townspeople"});
  r.list("townspeople", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"area", "name", "line", "talk", "buttons", "moves"});
    TownspersonRow row;
    // The area must be given here, if only as "any"; a chest row says the same by leaving it out.
    row.area = r.area(r.at(j, p, "area"), p + ".area");
    row.name = r.stringAt(j, p, "name");
    row.line = r.textAt(j, p, "line");
    row.talk = r.boolean(r.at(j, p, "talk"), p + ".talk");
    const json& bs = r.listAt(j, p, "buttons", true);
    for (size_t i = 0; i < bs.size(); ++i) {
      const std::string bp = p + ".buttons[" + std::to_string(i) + "]";
      r.keys(bs[i], bp, {"button", "y", "label"});
      row.buttons.push_back({buttonNumber(r, r.at(bs[i], bp, "button"), bp + ".button"), static_cast<float>(r.integerAt(bs[i], bp, "y")),
                             r.textAt(bs[i], bp, "label")});
    }
    if (j.contains("moves")) row.moves = r.move(j["moves"], p + ".moves");
    d.townspeople.push_back(std::move(row));
  });
}

// Prices, slots and codes end up in PushB0, which finds the good by its code.
void readGoods(TownData& d, const TownFiles& files) {
  Reader r("goods", files);
  r.keys(r.root(), "", {"note", "buyLabel", "refusal", "goods"});
  d.buyLabel = r.textAt(r.root(), "", "buyLabel");
  d.refusal = r.textAt(r.root(), "", "refusal");
  r.list("goods", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"name", "code", "offer", "price", "slot", "value", "panel", "magicPicture", "magicSelct", "panelMaterial", "bought"});
    Good g;
    g.name = r.stringAt(j, p, "name");
    g.code = r.integerAt(j, p, "code");
    g.offer = r.textAt(j, p, "offer");
    g.price = r.integerAt(j, p, "price");
    g.slot = r.integerAt(j, p, "slot");
    // PushB0 writes Item[slot] with no range check of its own, so a wrong slot has to be stopped
    // here.
    checkIndex(r, g.slot, kItemSlots, p + ".slot", "an item slot");
    g.value = r.integerAt(j, p, "value");
    g.panel = r.stringAt(j, p, "panel");
    g.magicPicture = r.optionalInteger(j, p, "magicPicture");
    if (g.magicPicture) checkIndex(r, *g.magicPicture, kButtonPictures, p + ".magicPicture", "a button picture");
    g.magicSelct = r.optionalInteger(j, p, "magicSelct");
    g.panelMaterial = r.optionalInteger(j, p, "panelMaterial");
    if (g.panelMaterial) checkIndex(r, *g.panelMaterial, kPanelMaterials, p + ".panelMaterial", "a panel material");
    g.bought = r.textAt(j, p, "bought");
    d.goods.push_back(std::move(g));
  });
}

void readChests(TownData& d, const TownFiles& files) {
  Reader r("chests", files);
  r.keys(r.root(), "", {"note", "saveMessage", "saveFailed", "continues", "chests"});
  d.saveMessage = r.textAt(r.root(), "", "saveMessage");
  d.saveFailed = r.textAt(r.root(), "", "saveFailed");
  // continueIn returns the first row for an area, so a second one would never be reached; onceEach
  // reports it instead.
  std::set<int> areas;
  r.list("continues", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"area", "entry"});
    ContinueRow c{areaNumber(r, r.at(j, p, "area"), p + ".area"), r.integerAt(j, p, "entry")};
    onceEach(r, areas, c.area, p + ".area");
    if (c.entry < 1) r.fail(p + ".entry", "expected an entry code 1 or more, found " + std::to_string(c.entry));
    d.continues.push_back(c);
  });
  r.list("chests", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"name", "area", "message", "moves"});
    ChestRow c;
    c.name = r.stringAt(j, p, "name");
    // Left out, the row matches in any area. chestMessage takes the first match, so a row for one
    // area must stand above an any-area row of the same name.
    c.area = r.optionalInteger(j, p, "area");
    c.message = r.textAt(j, p, "message");
    if (j.contains("moves")) c.moves = r.move(j["moves"], p + ".moves");
    d.chests.push_back(std::move(c));
  });
}

// The dealer rows hold the conditions that PushB1 tests, and areaServices hold what PushB5 offers
// by area.
void readServices(TownData& d, const TownFiles& files) {
  Reader r("services", files);
  r.keys(r.root(), "", {"note", "dealer", "rewards", "areaServices", "pages"});
  r.list("dealer", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"row", "when", "ad", "line", "after"});
    DealerRow row;
    row.row = r.integerAt(j, p, "row");
    const json& when = r.at(j, p, "when");
    r.keys(when, p + ".when", {"Item", "KenLV", "AdFlg"});
    // Leaving out "Item" or "KenLV" drops that condition, but "AdFlg" is required, and with an
    // empty list the row never matches in `holds`.
    for (const json& it : r.listAt(when, p + ".when", "Item", true)) {
      if (!it.is_array() || it.size() != 2) r.fail(p + ".when.Item", "expected [slot, value] pairs, found " + it.dump());
      const int slot = r.integer(it[0], p + ".when.Item");
      checkIndex(r, slot, kItemSlots, p + ".when.Item", "an item slot");
      row.items.emplace_back(slot, r.integer(it[1], p + ".when.Item"));
    }
    row.kenLV = r.optionalInteger(when, p + ".when", "KenLV");
    for (const json& v : r.listAt(when, p + ".when", "AdFlg")) row.adFlg.push_back(r.integer(v, p + ".when.AdFlg"));
    row.ad = adKind(r, r.at(j, p, "ad"), p + ".ad");
    if (j.contains("line")) row.line = r.text(j["line"], p + ".line");
    const json& after = r.at(j, p, "after");
    // "unchanged" leaves adFlgAfter empty, and PushB1 then keeps the current AdFlg. It differs
    // from 0, which would overwrite the code.
    if (!(after.is_string() && after.get<std::string>() == "unchanged")) row.adFlgAfter = r.integer(after, p + ".after");
    d.dealer.push_back(std::move(row));
  });
  r.list("rewards", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"codes", "line", "coins", "hide", "heal"});
    RewardRow row;
    for (const json& v : r.listAt(j, p, "codes")) row.codes.push_back(r.integer(v, p + ".codes"));
    row.line = r.textAt(j, p, "line");
    // A reward without "coins" pays 0.
    row.coins = r.optionalInteger(j, p, "coins").value_or(0);
    if (j.contains("hide")) {
      row.hide = buttonNumber(r, j["hide"], p + ".hide");
    }
    // Both a missing "heal" and an explicit false read as no heal.
    row.heal = j.contains("heal") && r.boolean(j["heal"], p + ".heal");
    d.rewards.push_back(std::move(row));
  });
  std::set<int> areas;
  r.list("areaServices", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"area", "code", "ad", "teleport"});
    // The teleport starts empty and is filled in below only if the entry has one.
    AreaServiceRow row{areaNumber(r, r.at(j, p, "area"), p + ".area"), r.integerAt(j, p, "code"), adKind(r, r.at(j, p, "ad"), p + ".ad"),
                       std::nullopt};
    onceEach(r, areas, row.area, p + ".area");
    if (j.contains("teleport")) row.teleport = areaNumber(r, j["teleport"], p + ".teleport");
    // The bonus object pays by the code alone, so one code cannot be two services.
    for (const AreaServiceRow& o : d.areaServices)
      if (o.code == row.code && (o.ad != row.ad || o.teleport != row.teleport))
        r.fail(p, "bonus code " + std::to_string(row.code) + " is served differently in area " + std::to_string(o.area));
    // Areas may share a code if their ad and teleport agree. serviceForCode may then return
    // another area's row, but one with the same effect.
    d.areaServices.push_back(row);
  });
  r.list("pages", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"code", "line", "after"});
    // Unlike a dealer's, a page's "after" must be a number; "unchanged" is not accepted.
    d.pages.push_back({r.integerAt(j, p, "code"), r.textAt(j, p, "line"), r.integerAt(j, p, "after")});
  });
}

// The first row for which `pred` holds, or null.
template <class Row, class Pred>
const Row* firstWhere(const std::vector<Row>& rows, Pred pred) {
  // The pointer goes into `rows` itself, so it holds only while that vector is alive and
  // unaltered.
  auto it = std::find_if(rows.begin(), rows.end(), pred);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// A fault in any table throws out of here, so a partly filled TownData is never returned.
TownData readTownData(const TownFiles& files) {
  TownData d;
  readTownspeople(d, files);
  readGoods(d, files);
  readChests(d, files);
  readServices(d, files);
  return d;
}

// Initialised on the first call. If reading throws, nothing is kept and the next call tries again.
// registerTownClasses calls it early so that faults show at launch.
const TownData& townData() {
  static const TownData data = readTownData(embeddedTownFile);
  return data;
}

// Null is an ordinary answer: Items asks for each object entered, and chests or save points need
// not be goods.
const Good* goodNamed(const std::string& name) {
  return firstWhere(townData().goods, [&](const Good& x) { return x.name == name; });
}

// PushB0 passes BTfunct whatever it holds, and does nothing when no good has that code.
const Good* goodForCode(int code) {
  return firstWhere(townData().goods, [&](const Good& x) { return x.code == code; });
}

const ChestRow* chestMessage(const std::string& name, int area) {
  return firstWhere(townData().chests, [&](const ChestRow& c) { return c.name == name && (!c.area || *c.area == area); });
}

// At most one row can match, since readChests refuses a repeated area.
const ContinueRow* continueIn(int area) {
  return firstWhere(townData().continues, [&](const ContinueRow& x) { return x.area == area; });
}

const AreaServiceRow* serviceIn(int area) {
  return firstWhere(townData().areaServices, [&](const AreaServiceRow& x) { return x.area == area; });
}

// PushB5 calls this after serviceIn has set AdFlg, so a code pending from elsewhere is served only
// if it is also an area service's.
const AreaServiceRow* serviceForCode(int code) {
  return firstWhere(townData().areaServices, [&](const AreaServiceRow& x) { return x.code == code; });
}

}  // namespace kelso
