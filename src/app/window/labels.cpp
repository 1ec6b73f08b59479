#include "app/window/labels.h"

#include <map>

namespace kelso::window {

const std::vector<LabelText>& allLabels() {
  static const std::vector<LabelText> table = {
      // Buttons of the field's HUD.
      {"run", "走", "Run"},
      {"sword-1", "剣", "Sword"},
      {"sword-3", "剣Ⅲ", "Sword III"},
      {"sword-7", "剣Ⅶ", "Sword VII"},
      {"select", "選", "Select"},
      {"magic-none", "－", "-"},
      {"arrow-left", "◀", "◀"},
      {"arrow-right", "▶", "▶"},
      {"arrow-up", "▲", "▲"},
      {"arrow-down", "▼", "▼"},
      // Magic and the items they are bought as.
      {"ointment", "薬", "Salve"},
      {"bomb", "爆", "Bomb"},
      {"fire", "炎", "Fire"},
      {"cure", "癒", "Cure"},
      {"speed", "速", "Speed"},
      {"key", "鍵", "Key"},
      {"ring", "輪", "Ring"},
      {"stone", "石", "Stone"},
      {"water", "水", "Water"},
      // The title, the pause menu and the advertisement card.
      {"subtitle", "剣士ケルソーの冒険", "The swordsman's journey"},
      {"paused", "ポーズ", "Paused"},
      {"resume", "ゲームに戻る", "Resume"},
      {"language", "言語: ", "Language: "},
      {"language-name", "日本語", "English"},
      {"volume", "音量: ", "Volume: "},
      {"volume-down", "－", "-"},
      {"volume-up", "＋", "+"},
      {"quit", "終了", "Quit"},
      {"language-pending", "表示中の文字は次に書き換わるときに切り替わります。",
       "Texts already on screen change when they are next written."},
      {"pause-help", "矢印キーで選択、Enterで決定、Escで戻る", "Arrows choose, Enter selects, Esc resumes"},
      {"ad", "広告", "Advertisement"},
      {"ad-simulated", "（シミュレーション）", "(simulated)"},
      {"close-ad", "閉じる ×", "Close ×"},
      // The names of the fields, shown as each is entered.
      {"area-1", "始まりの草原", "The First Field"},
      {"area-2", "守護者の草原", "The Guardian's Field"},
      {"area-3", "ジョニーの町", "Johnny's town"},  // as the townspeople call it
      {"area-4", "湖の森", "The Lake Forest"},
      {"area-5", "魔物の洞窟", "The Cave of Demons"},
      {"area-6", "砂漠", "The Desert"},
      {"area-7", "砂漠の遺跡", "The Desert Ruins"},
      {"area-8", "砂漠の西の森", "The Forest West of the Desert"},
      {"area-9", "川の野原", "The River Field"},
      {"area-10", "北の塔", "The North Tower"},
      {"area-11", "海の塔", "The Ocean Tower"},
      {"area-12", "店の裏の洞窟", "The Cave Behind the Store"},
      {"area-13", "月の塔", "The Moon Tower"},
      {"area-14", "栓の塔", "The Tower of the Stopper"},
      {"area-15", "山頂", "The Summit"},
      {"area-16", "戦いの塔", "The Battle Tower"},
  };
  return table;
}

namespace {

const std::map<std::string, const LabelText*>& byId() {
  static const std::map<std::string, const LabelText*> table = [] {
    std::map<std::string, const LabelText*> m;
    for (const LabelText& l : allLabels()) m[l.id] = &l;
    return m;
  }();
  return table;
}

}  // namespace

bool hasLabel(const std::string& id) {
  return byId().count(id) > 0;
}

std::string label(const std::string& id, Language lang) {
  auto it = byId().find(id);
  if (it == byId().end()) return id;
  return lang == Language::Japanese ? it->second->ja : it->second->en;
}

}  // namespace kelso::window
