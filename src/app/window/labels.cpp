/*
 * Holds the front end's own words as rows of id, Japanese and English, and looks them up by id.
 * The rows live in one static table. A map from id to row is built from it on the first lookup and
 * kept for the rest of the run, so both lookup functions share one index and neither changes it.
 * Callers may build ids from parts, as the keys page does with "key-" and an action's id, so
 * renaming a row or an action means changing both.
 */
#include "app/window/labels.h"

#include <map>

namespace kelso::window {

// Ids have to be unique, because the index keeps just one row for each. Note that "key" is an
// item, "keys" a menu entry, and "key-" starts the names of the actions.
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
      {"keys", "キー設定", "Keys"},
      {"quit", "終了", "Quit"},
      {"language-pending", "表示中の文字は次に書き換わるときに切り替わります。",
       "Texts already on screen change when they are next written."},
      {"pause-help", "矢印キーで選択、Enterで決定、Escで戻る", "Arrows choose, Enter selects, Esc resumes"},
      // The keys page of the pause menu: one label per action of key_bindings.cpp.
      {"keys-title", "キー設定", "Keys"},
      {"key-walk-left", "左へ歩く", "Walk left"},
      {"key-walk-right", "右へ歩く", "Walk right"},
      {"key-walk-up", "上へ歩く", "Walk up"},
      {"key-walk-down", "下へ歩く", "Walk down"},
      {"key-sword", "剣", "Sword"},
      {"key-magic", "魔法", "Magic"},
      {"key-select", "魔法の選択", "Select magic"},
      {"key-pause", "ポーズ", "Pause"},
      {"key-button-1", "ボタン1", "Button 1"},
      {"key-button-2", "ボタン2", "Button 2"},
      {"key-button-3", "ボタン3", "Button 3"},
      {"key-button-4", "ボタン4", "Button 4"},
      {"key-button-5", "ボタン5", "Button 5"},
      {"key-button-6", "ボタン6", "Button 6"},
      {"keys-defaults", "初期設定に戻す", "Defaults"},
      {"keys-back", "戻る", "Back"},
      {"keys-press", "新しいキーを押してください（Escで取り消し）", "Press the new key (Esc cancels)"},
      {"keys-cancelled", "変更を取り消しました", "Nothing changed"},
      {"keys-refused", "そのキーは使えません", "That key cannot be used"},
      {"keys-swapped", "（入れ替え）", "(swapped)"},
      {"keys-restored", "初期設定のキーに戻しました", "The default keys are back"},
      {"keys-help", "矢印キーで選択、Enterで変更、Escで戻る", "Arrows choose, Enter changes, Esc goes back"},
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
      // The ending's panel, once the last scene's timer shows it.
      {"ending-title", "おしまい", "The End"},
      {"ending-1", "剣士ケルソーはお姫様を救い出し、", "Kelso the swordsman rescued the princess"},
      {"ending-2", "お城へ送り届けました。", "and brought her home to her castle."},
      {"ending-3", "王の国に、ふたたび平和が訪れました。", "Peace has come back to the king's land."},
      {"ending-thanks", "遊んでくれてありがとう！", "Thank you for playing!"},
  };
  return table;
}

namespace {

// Points into the table instead of copying its rows. That holds because the table is a static
// const vector, so its rows never move.
const std::map<std::string, const LabelText*>& byId() {
  static const std::map<std::string, const LabelText*> table = [] {
    std::map<std::string, const LabelText*> m;
    // Were an id listed twice, the later row would win here without any notice.
    for (const LabelText& l : allLabels()) m[l.id] = &l;
    return m;
  }();
  return table;
}

}  // namespace

// Tells a real label from an id that label would only hand back, as the two cannot be told apart
// from the returned text.
bool hasLabel(const std::string& id) {
  return byId().count(id) > 0;
}

// For "paused" this gives "Paused" in English. An action added without its row, say "jump", would
// show on the keys page as "key-jump".
std::string label(const std::string& id, Language lang) {
  auto it = byId().find(id);
  if (it == byId().end()) return id;
  // Any language other than Japanese gets the English text, so a further language needs a column
  // in the table as well as a case here.
  return lang == Language::Japanese ? it->second->ja : it->second->en;
}

}  // namespace kelso::window
