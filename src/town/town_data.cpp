#include "town/town_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/behaviour.h"

namespace kelso {
namespace {

using nlohmann::json;

// Reads one file, keeping the path of the entry being read for the messages.
class Reader {
 public:
  explicit Reader(const std::string& name) : file_("data/town/" + name + ".json") {
    const char* text = embeddedTownFile(name);
    if (!text) throw DataError(file_ + ": not compiled in");
    try {
      root_ = json::parse(text);
    } catch (const json::exception& e) {
      throw DataError(file_ + ": " + e.what());
    }
  }
  const json& root() const { return root_; }

  [[noreturn]] void fail(const std::string& path, const std::string& what) const { throw DataError(file_ + ": " + path + ": " + what); }

  void keys(const json& j, const std::string& path, const std::set<std::string>& allowed) const {
    if (!j.is_object()) fail(path, "expected an object, found " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!allowed.count(it.key())) fail(path, "unknown entry \"" + it.key() + "\"");
  }
  const json& at(const json& j, const std::string& path, const char* key) const {
    auto it = j.find(key);
    if (it == j.end()) fail(path, std::string("missing \"") + key + "\"");
    return *it;
  }
  int integer(const json& j, const std::string& path) const {
    if (!j.is_number_integer()) fail(path, "expected a whole number, found " + j.dump());
    return j.get<int>();
  }
  std::string string(const json& j, const std::string& path) const {
    if (!j.is_string()) fail(path, "expected a text, found " + j.dump());
    return j.get<std::string>();
  }
  Text text(const json& j, const std::string& path) const {
    keys(j, path, {"ja", "en"});
    return {string(at(j, path, "ja"), path + ".ja"), string(at(j, path, "en"), path + ".en")};
  }
  Vec3 vec3(const json& j, const std::string& path) const {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
      fail(path, "expected [x, y, z], found " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  }
  std::optional<int> area(const json& j, const std::string& path) const {
    if (j.is_string() && j.get<std::string>() == "any") return std::nullopt;
    return integer(j, path);
  }
  ObjectMove move(const json& j, const std::string& path) const {
    keys(j, path, {"object", "to"});
    return {string(at(j, path, "object"), path + ".object"), vec3(at(j, path, "to"), path + ".to")};
  }
  // Calls `each` for every entry of the list under `key`, with its path.
  void list(const char* key, const std::function<void(const json&, const std::string&)>& each) const {
    const json& l = at(root_, "", key);
    if (!l.is_array()) fail(key, "expected a list");
    for (size_t i = 0; i < l.size(); ++i) each(l[i], std::string(key) + "[" + std::to_string(i) + "]");
  }

 private:
  std::string file_;
  json root_;
};

int buttonNumber(const Reader& r, const json& j, const std::string& path) {
  const std::string b = r.string(j, path);
  if (b.size() != 3 || b.compare(0, 2, "BT") != 0 || b[2] < '1' || b[2] > '5')
    r.fail(path, "expected \"BT1\" to \"BT5\", found " + j.dump());
  return b[2] - '0';
}

void readTownspeople(TownData& d) {
  Reader r("townspeople");
  r.keys(r.root(), "", {"note", "townspeople"});
  r.list("townspeople", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"area", "name", "line", "talk", "buttons", "moves"});
    TownspersonRow row;
    row.area = r.area(r.at(j, p, "area"), p + ".area");
    row.name = r.string(r.at(j, p, "name"), p + ".name");
    row.line = r.text(r.at(j, p, "line"), p + ".line");
    const json& talk = r.at(j, p, "talk");
    if (!talk.is_boolean()) r.fail(p + ".talk", "expected true or false");
    row.talk = talk.get<bool>();
    if (j.contains("buttons")) {
      const json& bs = j["buttons"];
      for (size_t i = 0; i < bs.size(); ++i) {
        const std::string bp = p + ".buttons[" + std::to_string(i) + "]";
        r.keys(bs[i], bp, {"button", "y", "label"});
        row.buttons.push_back({buttonNumber(r, r.at(bs[i], bp, "button"), bp + ".button"),
                               static_cast<float>(r.integer(r.at(bs[i], bp, "y"), bp + ".y")),
                               r.text(r.at(bs[i], bp, "label"), bp + ".label")});
      }
    }
    if (j.contains("moves")) row.moves = r.move(j["moves"], p + ".moves");
    d.townspeople.push_back(std::move(row));
  });
}

void readGoods(TownData& d) {
  Reader r("goods");
  r.keys(r.root(), "", {"note", "buyLabel", "refusal", "goods"});
  d.buyLabel = r.text(r.at(r.root(), "", "buyLabel"), "buyLabel");
  d.refusal = r.text(r.at(r.root(), "", "refusal"), "refusal");
  r.list("goods", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"name", "code", "offer", "price", "slot", "value", "panel", "magicPicture", "magicSelct", "panelMaterial", "bought"});
    Good g;
    g.name = r.string(r.at(j, p, "name"), p + ".name");
    g.code = r.integer(r.at(j, p, "code"), p + ".code");
    g.offer = r.text(r.at(j, p, "offer"), p + ".offer");
    g.price = r.integer(r.at(j, p, "price"), p + ".price");
    g.slot = r.integer(r.at(j, p, "slot"), p + ".slot");
    if (g.slot < 0 || g.slot > 9) r.fail(p + ".slot", "expected an item slot 0 to 9");
    g.value = r.integer(r.at(j, p, "value"), p + ".value");
    g.panel = r.string(r.at(j, p, "panel"), p + ".panel");
    if (j.contains("magicPicture")) g.magicPicture = r.integer(j["magicPicture"], p + ".magicPicture");
    if (j.contains("magicSelct")) g.magicSelct = r.integer(j["magicSelct"], p + ".magicSelct");
    if (j.contains("panelMaterial")) g.panelMaterial = r.integer(j["panelMaterial"], p + ".panelMaterial");
    g.bought = r.text(r.at(j, p, "bought"), p + ".bought");
    d.goods.push_back(std::move(g));
  });
}

void readChests(TownData& d) {
  Reader r("chests");
  r.keys(r.root(), "", {"note", "saveMessage", "saveFailed", "chests"});
  d.saveMessage = r.text(r.at(r.root(), "", "saveMessage"), "saveMessage");
  d.saveFailed = r.text(r.at(r.root(), "", "saveFailed"), "saveFailed");
  r.list("chests", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"name", "area", "message", "moves"});
    ChestRow c;
    c.name = r.string(r.at(j, p, "name"), p + ".name");
    if (j.contains("area")) c.area = r.integer(j["area"], p + ".area");
    c.message = r.text(r.at(j, p, "message"), p + ".message");
    if (j.contains("moves")) c.moves = r.move(j["moves"], p + ".moves");
    d.chests.push_back(std::move(c));
  });
}

void readServices(TownData& d) {
  Reader r("services");
  r.keys(r.root(), "", {"note", "dealer", "rewards", "pages"});
  r.list("dealer", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"row", "when", "ad", "line", "after"});
    DealerRow row;
    row.row = r.integer(r.at(j, p, "row"), p + ".row");
    const json& when = r.at(j, p, "when");
    r.keys(when, p + ".when", {"Item", "KenLV", "AdFlg"});
    if (when.contains("Item"))
      for (const json& it : when["Item"]) {
        if (!it.is_array() || it.size() != 2) r.fail(p + ".when.Item", "expected [slot, value] pairs");
        row.items.emplace_back(r.integer(it[0], p + ".when.Item"), r.integer(it[1], p + ".when.Item"));
      }
    if (when.contains("KenLV")) row.kenLV = r.integer(when["KenLV"], p + ".when.KenLV");
    for (const json& v : r.at(when, p + ".when", "AdFlg")) row.adFlg.push_back(r.integer(v, p + ".when.AdFlg"));
    const std::string ad = r.string(r.at(j, p, "ad"), p + ".ad");
    if (ad != "interstitial" && ad != "rewarded") r.fail(p + ".ad", "expected \"interstitial\" or \"rewarded\"");
    row.ad = ad == "interstitial" ? DealerRow::Ad::Interstitial : DealerRow::Ad::Rewarded;
    if (j.contains("line")) row.line = r.text(j["line"], p + ".line");
    const json& after = r.at(j, p, "after");
    if (!(after.is_string() && after.get<std::string>() == "unchanged")) row.adFlgAfter = r.integer(after, p + ".after");
    d.dealer.push_back(std::move(row));
  });
  r.list("rewards", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"codes", "line", "coins", "hide", "heal"});
    RewardRow row;
    for (const json& v : r.at(j, p, "codes")) row.codes.push_back(r.integer(v, p + ".codes"));
    row.line = r.text(r.at(j, p, "line"), p + ".line");
    if (j.contains("coins")) row.coins = r.integer(j["coins"], p + ".coins");
    if (j.contains("hide")) {
      row.hide = buttonNumber(r, j["hide"], p + ".hide");
    }
    row.heal = j.value("heal", false);
    d.rewards.push_back(std::move(row));
  });
  r.list("pages", [&](const json& j, const std::string& p) {
    r.keys(j, p, {"code", "line", "after"});
    d.pages.push_back({r.integer(r.at(j, p, "code"), p + ".code"), r.text(r.at(j, p, "line"), p + ".line"),
                       r.integer(r.at(j, p, "after"), p + ".after")});
  });
}

TownData load() {
  TownData d;
  readTownspeople(d);
  readGoods(d);
  readChests(d);
  readServices(d);
  return d;
}

}  // namespace

const TownData& townData() {
  static const TownData data = load();
  return data;
}

const Good* goodNamed(const std::string& name) {
  const auto& g = townData().goods;
  auto it = std::find_if(g.begin(), g.end(), [&](const Good& x) { return x.name == name; });
  return it == g.end() ? nullptr : &*it;
}

const Good* goodForCode(int code) {
  const auto& g = townData().goods;
  auto it = std::find_if(g.begin(), g.end(), [&](const Good& x) { return x.code == code; });
  return it == g.end() ? nullptr : &*it;
}

const ChestRow* chestMessage(const std::string& name, int area) {
  for (const ChestRow& c : townData().chests)
    if (c.name == name && (!c.area || *c.area == area)) return &c;
  return nullptr;
}

}  // namespace kelso
