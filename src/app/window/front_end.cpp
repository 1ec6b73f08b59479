/*
 * Turns SDL events into engine input or menu moves, steps the game and draws it. After key() has
 * let go of a released key, it and pointerDown() ask in the same order who owns the input: a
 * showing advertisement, the pause menu with its keys page, then the game. The player's keys and
 * button presses reach the engine through setKey() and call(), which also tell the recorder.
 * Button rectangles are not kept between calls; layoutCanvas() is run again for each hit test and
 * each drawing.
 */
#include "app/window/front_end.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "app/headless/game_files.h"
#include "app/window/input_map.h"
#include "app/window/keys_page.h"
#include "app/window/labels.h"
#include "engine/prefs/storage_error.h"
#include "state/names.h"

namespace kelso::window {

namespace {

constexpr char kModelsFile[] = "models.json";
constexpr char kSavedRecordKey[] = "svItmTre";  // what Continue loads
constexpr char kContinueHandler[] = "LoadR";
constexpr char kNewGameHandler[] = "GameStartJ";
constexpr char kEndingPanel[] = "panel-ending";  // the first child of the last scene's canvas
constexpr int64_t kMousePointer = -1;            // touch fingers have their own ids
constexpr float kVolumeStep = 0.1f;
// Focus stops of the pause menu (indices into pauseItems()).
constexpr int kPauseStops[] = {0, 1, 3, 5, 6};
constexpr int kKeysColumn = 7;  // actions per column of the keys page

GameObject canvasOf(Engine& engine) {
  return engine.find("Canvas");
}

headless::GameEngine openEngine(FrontEndArgs& args, bool recording) {
  auto prefs = std::make_unique<FilePrefStore>(args.prefsDir);
  for (const std::string& w : prefs->warnings()) std::cerr << "kelso: " << w << "\n";
  // In the window an advertisement stays up until the player closes its card, which a script
  // cannot say: a recorded run keeps the headless timing instead.
  if (!recording) args.engine.adShowSeconds = std::numeric_limits<float>::infinity();
  return headless::makeGameEngine(args.engine, std::move(prefs));
}

}  // namespace

// Members are initialised in the order the class declares them: args_ comes first because game_,
// sound_ and language_ read it, and meshes_ and fonts_ come before the world_ and ui_ that take
// them. Moving a declaration in the header can break this.
FrontEnd::FrontEnd(FrontEndArgs args, std::optional<headless::ScriptCursor> script, headless::Recorder* recorder)
    : args_(std::move(args)),
      game_(openEngine(args_, recorder != nullptr)),
      script_(std::move(script)),
      recorder_(recorder),
      models_(ModelTable::load(std::filesystem::path(headless::dataDir()) / kModelsFile)),
      world_(meshes_),
      ui_(meshes_, fonts_),
      sound_(args_.sound),
      language_(args_.engine.language) {
  // The volume is held by the settings, the sound player and the pause menu; pauseChoose() changes
  // all three together.
  sound_.setVolume(args_.settings.settings.volume);
  pause_.volume = args_.settings.settings.volume;
  pause_.language = language_;
  pause_.chosen = language_;
  // openEngine has said what reading the store found; later lines are failed writes.
  prefsWarningsShown_ = game_.prefs->warnings().size();
  game_.engine->loadSceneNow(args_.scene);
  // Taken after the load, so that the first advance() does not mistake the opening scene for a
  // change of scene.
  lastScene_ = game_.engine->sceneName();
}

void FrontEnd::reportStorage() {
  const auto& warnings = game_.prefs->warnings();
  // The counter is an index into the store's list of warnings: with 2 already shown and 3 in the
  // list, only the one at index 2 is reported.
  for (; prefsWarningsShown_ < warnings.size(); ++prefsWarningsShown_) {
    std::cerr << "kelso: " << warnings[prefsWarningsShown_] << "\n";
    storageNotice_.show(warnings[prefsWarningsShown_]);
  }
}

void FrontEnd::returnToTitle() {
  // Without this quitRequested() would stay true after the title is back.
  quit_ = false;
  paused_ = false;
  game_.engine->loadSceneNow(names::kTitleScene);
}

bool FrontEnd::onTitle() const {
  return game_.engine->sceneName() == names::kTitleScene;
}

bool FrontEnd::buttonEnabled(GameObject button) const {
  // The object must carry a Button. One Continue binding without a saved record disables the whole
  // button, and the store is asked each time, so a record saved later enables it at the next
  // layout.
  for (const Button::Binding& b : button.button()->onClick)
    if (b.handler == kContinueHandler && !game_.prefs->hasKey(kSavedRecordKey)) return false;
  return true;
}

// A null object or one without a Button is ignored; bindings run in their order, and those the
// engine has no handler for are skipped.
void FrontEnd::press(GameObject button) {
  if (!button || !button.button()) return;
  for (const Button::Binding& b : button.button()->onClick)
    if (game_.engine->hasHandler(b.handler)) call(b.handler);
}

void FrontEnd::setKey(Key k, bool down) {
  if (recorder_) recorder_->key(game_.engine->frameCount(), k, down);
  game_.engine->setKey(k, down);
}

void FrontEnd::call(const std::string& handler) {
  // Noted before the handler runs, so that the entry stands ahead of whatever the handler sets
  // off.
  if (recorder_) recorder_->call(game_.engine->frameCount(), handler);
  game_.engine->pressHandler(handler);
}

// Keeps the order of the layout, which is what titleFocus_ counts in. The list can shrink between
// calls, as when Continue is disabled, so users of the index clamp it.
std::vector<GameObject> FrontEnd::menuButtons(int width, int height) {
  std::vector<GameObject> out;
  UiFrame f = layoutCanvas(canvasOf(*game_.engine), CanvasMap::fit(width, height), [this](GameObject b) { return buttonEnabled(b); });
  for (const ButtonItem& b : f.buttons) {
    const auto& bindings = b.object.button()->onClick;
    const bool menu = std::any_of(bindings.begin(), bindings.end(), [](const Button::Binding& bind) {
      return bind.handler == kNewGameHandler || bind.handler == kContinueHandler;
    });
    if (b.enabled && menu) out.push_back(b.object);
  }
  return out;
}

void FrontEnd::advance(float dt) {
  // Ahead of the pause test, so that a notice raised by a failed save in the pause menu still runs
  // out while the menu is up.
  storageNotice_.advance(dt);
  if (paused_) return;
  Engine& e = *game_.engine;
  // Inputs due now go in before the frame, which then acts on them.
  if (script_) script_->runDue(e, recorder_);
  e.frame(dt);
  feedback_.observe(e, dt);
  reportStorage();
  if (recorder_) recorder_->reached(e.frameCount());
  // A pointer still down across the change holds a button of the old scene; with its entry gone,
  // pointerUp() finds nothing to do. Sounds are stopped before update() below, so that it starts
  // from silence in the new scene.
  if (e.sceneName() != lastScene_) {
    lastScene_ = e.sceneName();
    sound_.stopAll();
    titleFocus_ = 0;
    pointers_.clear();
  }
  sound_.update(e);
}

void FrontEnd::handle(const SDL_Event& e, int width, int height) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, width, height);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: {
      // A pad speaks in the default keys; it does what those actions do under the player's keys.
      SDL_Keycode last = SDLK_UNKNOWN;
      // One pad event may give several default keys. When two in a row lead to the same bound key
      // only the first is passed on, so that one push does not act twice.
      for (const auto& [k, down] : pads_.translate(e)) {
        const SDL_Keycode bound = keys().fromDefaultKey(k);
        if (bound != last) key(bound, down, false, width, height);
        last = bound;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID; skipping those
      // keeps one tap from counting as both finger and mouse.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        pointerDown(kMousePointer, static_cast<float>(e.button.x), static_cast<float>(e.button.y), width, height);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        pointerUp(kMousePointer, static_cast<float>(e.button.x), static_cast<float>(e.button.y), width, height);
      break;
    case SDL_FINGERDOWN:
      // Finger positions come as fractions of the window: 0.5 at a width of 1280 is x = 640.
      pointerDown(e.tfinger.fingerId, e.tfinger.x * width, e.tfinger.y * height, width, height);
      break;
    case SDL_FINGERUP:
      pointerUp(e.tfinger.fingerId, e.tfinger.x * width, e.tfinger.y * height, width, height);
      break;
    default:
      break;
  }
}

void FrontEnd::pointerDown(int64_t pointer, float x, float y, int width, int height) {
  const CanvasMap map = CanvasMap::fit(width, height);
  if (game_.ads->showingUnit()) {
    if (!recorder_ && itemAt(adItems(language_, map), x, y)) game_.ads->closeAll();
    return;
  }
  if (paused_ && pause_.keys.open) {
    const std::vector<MenuItem> items = keysPageItems(pause_, keys(), map);
    const MenuItem* item = itemAt(items, x, y);
    // While a key is awaited, a click anywhere only cancels the wait, even on an item.
    if (pause_.keys.capturing) {
      pause_.keys.capturing = false;
      pause_.keys.line = label("keys-cancelled", language_);
    } else if (item) {
      // The item's place in the list is its number, so keysPageItems() must list the actions
      // first, then Defaults, then Back, as keysChoose() counts them.
      keysChoose(static_cast<int>(item - items.data()));
    }
    return;
  }
  if (paused_) {
    if (const MenuItem* item = itemAt(pauseItems(pause_, map), x, y)) pauseChoose(item->id, 0);
    return;
  }
  UiFrame f = layoutCanvas(canvasOf(*game_.engine), map, [this](GameObject b) { return buttonEnabled(b); });
  // Searched from the last listed button, which wins where two overlap. A disabled button under
  // the pointer ends the search too, so it shields those beneath it.
  for (auto it = f.buttons.rbegin(); it != f.buttons.rend(); ++it) {
    if (!it->rect.contains(x, y)) continue;
    if (!it->enabled) return;
    const auto& bindings = it->object.button()->onClick;
    std::string release = bindings.empty() ? "" : releaseHandlerOf(bindings.front().handler);
    // A button whose first binding has a release handler acts at once and owes the release; the
    // others wait for pointerUp(), so that sliding off cancels them.
    if (!release.empty()) {
      press(it->object);
      pointers_[pointer].release = release;
    } else {
      pointers_[pointer].pressed = it->object;
    }
    return;
  }
}

void FrontEnd::pointerUp(int64_t pointer, float x, float y, int width, int height) {
  auto held = pointers_.find(pointer);
  if (held == pointers_.end()) return;
  // Copied, because the erase destroys the entry.
  const Pointer p = held->second;
  pointers_.erase(held);
  // Sent before the pause and advertisement tests, so that a held action ends even when a screen
  // has opened over it.
  if (!p.release.empty() && game_.engine->hasHandler(p.release)) call(p.release);
  GameObject b = p.pressed;
  if (!b || paused_ || game_.ads->showingUnit()) return;
  // Laid out again because the button may have moved, gone or been disabled since the press; it is
  // matched by object, not by its old place.
  UiFrame f = layoutCanvas(canvasOf(*game_.engine), CanvasMap::fit(width, height), [this](GameObject o) { return buttonEnabled(o); });
  for (const ButtonItem& item : f.buttons)
    if (item.object == b && item.enabled && item.rect.contains(x, y)) press(b);
}

void FrontEnd::key(SDL_Keycode k, bool down, bool repeat, int width, int height) {
  // A held key is let go whatever screen is up by then, so that he does not walk on (or keep
  // his speed magic) after the pause or the advertisement; and as the action it pressed, which
  // the keys page may have moved to another key meanwhile.
  const auto heldAction = held_.find(k);
  // A key not noted as held falls back to what it is bound to now. The pointer leads to the
  // action, not to the map entry, so it outlives the erase below.
  const KeyAction* let = heldAction != held_.end() ? heldAction->second : keys().actionOf(k);
  if (!down && !repeat && heldAction != held_.end()) held_.erase(heldAction);
  if (const KeyAction* a = let; a && !down && !repeat) {
    if (a->arrow) setKey(*a->arrow, false);
    if (!a->release.empty() && game_.engine->hasHandler(a->release)) call(a->release);
    // Other key-ups go on, but the branches below act on key-down only.
    if (a->arrow || !a->release.empty()) return;
  }
  if (game_.ads->showingUnit()) {
    if (!recorder_ && down && !repeat && (k == SDLK_ESCAPE || k == SDLK_RETURN)) game_.ads->closeAll();
    return;
  }
  if (paused_) {
    if (down) pauseKey(k, repeat);
    return;
  }
  if (const KeyAction* p = keys().actionOf(k); p && p->pause) {
    if (down && !repeat) {
      paused_ = true;
      pause_.focus = 0;
      pause_.keys.open = false;
    }
    return;
  }
  // New Game and Continue in view (the title, the game-over panel): the arrows choose among them.
  if (std::vector<GameObject> buttons = menuButtons(width, height); !buttons.empty()) {
    if (!down) return;
    const int n = static_cast<int>(buttons.size());
    // Adding n first keeps the remainder from going negative: with 2 buttons, Up from 0 gives (0 +
    // 2 - 1) % 2 = 1.
    if (k == SDLK_UP) titleFocus_ = (titleFocus_ + n - 1) % n;
    if (k == SDLK_DOWN) titleFocus_ = (titleFocus_ + 1) % n;
    // Clamped in case the list has shrunk: a focus of 1 with one button left presses button 0.
    // render() clamps the same way, so the marked button is the one pressed.
    if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && !repeat) press(buttons[static_cast<size_t>(std::min(titleFocus_, n - 1))]);
    return;
  }
  const KeyAction* a = keys().actionOf(k);
  if (!a) return;
  Engine& e = *game_.engine;
  if (a->arrow) {
    if (!repeat) setKey(*a->arrow, down);
    if (down) held_[k] = a;
    return;
  }
  if (repeat) return;
  if (down && !a->press.empty() && e.hasHandler(a->press)) {
    call(a->press);
    if (!a->release.empty()) held_[k] = a;
  }
  // A negative number means the action presses no such button. Others index the buttons now in
  // view: with two shown, 0 and 1 press one and 2 does nothing.
  if (down && a->actionButton >= 0) {
    std::vector<GameObject> shown = actionButtonsInView(e, width, height);
    if (static_cast<size_t>(a->actionButton) < shown.size()) press(shown[static_cast<size_t>(a->actionButton)]);
  }
}

void FrontEnd::pauseKey(SDL_Keycode k, bool repeat) {
  if (pause_.keys.open) {
    keysKey(k, repeat);
    return;
  }
  const int stops = static_cast<int>(std::size(kPauseStops));
  // Turns the focused item into its place among the stops: item 3 is at place 2, so Down goes to
  // place 3, which is item 5. An item that is not a stop counts as place 0.
  int at = static_cast<int>(std::find(std::begin(kPauseStops), std::end(kPauseStops), pause_.focus) - std::begin(kPauseStops));
  if (at >= stops) at = 0;
  switch (k) {
    case SDLK_ESCAPE:
      paused_ = false;
      break;
    case SDLK_UP:
      pause_.focus = kPauseStops[(at + stops - 1) % stops];
      break;
    case SDLK_DOWN:
      pause_.focus = kPauseStops[(at + 1) % stops];
      break;
    case SDLK_LEFT:
    case SDLK_RIGHT:
      // The empty id matches no branch of pauseChoose(), so Left and Right do nothing on the other
      // items.
      pauseChoose(pause_.focus == 3 ? "volume" : pause_.focus == 1 ? "language" : "", k == SDLK_LEFT ? -1 : 1);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: {
      // Indexed by the focused item; the blanks at 2 and 4 are not in kPauseStops. The two tables
      // and the numbers tested for Left and Right must change together.
      static const char* ids[] = {"resume", "language", "", "volume", "", "keys", "quit"};
      if (!repeat) pauseChoose(ids[pause_.focus], 1);
      break;
    }
    default:
      // A pause key moved off Esc closes the menu as it opened it.
      if (const KeyAction* a = keys().actionOf(k); a && a->pause && !repeat) paused_ = false;
      break;
  }
}

// step: +1 or -1 for the keyboard's left and right, 0 for a click.
void FrontEnd::pauseChoose(const std::string& id, int step) {
  if (id == "resume") {
    paused_ = false;
  } else if (id == "quit") {
    quit_ = true;
  } else if (id == "keys") {
    // Replaces the whole page state, so that the focus and message of an earlier visit do not come
    // back.
    pause_.keys = PauseView::KeysPage{true, 0, false, ""};
  } else if (id == "language") {
    language_ = language_ == Language::Japanese ? Language::English : Language::Japanese;
    game_.engine->setLanguage(language_);
    if (recorder_)
      recorder_->note(game_.engine->frameCount(), std::string("the language was switched to ") +
                                                      (language_ == Language::Japanese ? "ja" : "en") +
                                                      " in the pause menu, which a replay cannot do");
    pause_.language = pause_.chosen = language_;
    args_.settings.settings.language = language_;
    saveSettings();
    // The title's labels come with the scene, and reloading the title loses nothing.
    if (onTitle())
      game_.engine->loadSceneNow(names::kTitleScene);
    else
      pause_.languagePending = true;
  } else if (id == "volume" || id == "volume-down" || id == "volume-up") {
    // The two buttons fix the direction; on the value itself the keyboard's step decides, and a
    // click counts as up.
    const int dir = id == "volume-down" ? -1 : id == "volume-up" ? 1 : (step == 0 ? 1 : step);
    // Rounding to tenths stops float error from building up and makes the test below exact: a
    // click at 0.9 gives 1.0 and stays, a click at 1.0 gives 1.1 and wraps to 0. Keyboard steps
    // past either end are clamped instead.
    float v = std::round((pause_.volume + dir * kVolumeStep) * 10) / 10;
    if (id == "volume" && step == 0 && v > 1.0f) v = 0;  // a click on the value cycles
    pause_.volume = std::clamp(v, 0.0f, 1.0f);
    sound_.setVolume(pause_.volume);
    args_.settings.settings.volume = pause_.volume;
    saveSettings();
  }
}

void FrontEnd::keysKey(SDL_Keycode k, bool repeat) {
  PauseView::KeysPage& page = pause_.keys;
  // Two stops follow the actions: Defaults at index actions, Back at actions + 1.
  const int actions = static_cast<int>(boundActions().size()), n = actions + 2;
  if (page.capturing) {
    if (repeat) return;  // the Enter that chose the action, still held
    // The next fresh key ends the wait whatever it is. Esc cancels, so it cannot be bound from
    // here.
    page.capturing = false;
    if (k == SDLK_ESCAPE)
      page.line = label("keys-cancelled", language_);
    else
      rebind(static_cast<size_t>(page.focus), k);
    return;
  }
  switch (k) {
    case SDLK_ESCAPE:
      page.open = false;
      break;
    case SDLK_UP:
      page.focus = (page.focus + n - 1) % n;
      break;
    case SDLK_DOWN:
      page.focus = (page.focus + 1) % n;
      break;
    // Both keys share one step: with two full columns, 14 actions, focus 3 goes to 10, and (10 +
    // 7) % 14 brings it back to 3.
    case SDLK_LEFT:
    case SDLK_RIGHT:
      // Across to the other column, or between Defaults and Back.
      page.focus = page.focus < actions ? (page.focus + kKeysColumn) % actions : (page.focus == actions ? actions + 1 : actions);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!repeat) keysChoose(page.focus);
      break;
    default:
      break;
  }
}

void FrontEnd::keysChoose(int item) {
  PauseView::KeysPage& page = pause_.keys;
  const int actions = static_cast<int>(boundActions().size());
  // A click must move the focus too, since keysKey() later takes the action to rebind from it.
  page.focus = item;
  if (item < actions) {
    page.capturing = true;
  } else if (item == actions) {
    args_.settings.settings.keys.reset();
    page.line = label("keys-restored", language_);
    saveSettings();
  } else {
    page.open = false;
  }
}

void FrontEnd::rebind(size_t action, SDL_Keycode k) {
  // A key without a name is refused before any binding changes.
  const std::string name = keyName(k);
  if (name.empty()) {
    pause_.keys.line = label("keys-refused", language_);
    return;
  }
  // Read before bind() changes it, because the message needs it. If an action on A takes B from
  // another, the line names the first with B and the second with A.
  const SDL_Keycode old = keys().keyOf(action);
  const int other = args_.settings.settings.keys.bind(action, k);
  const auto& actions = boundActions();
  std::string line = label(std::string("key-") + actions[action].id, language_) + ": " + name;
  if (other >= 0)
    line += " / " + label(std::string("key-") + actions[static_cast<size_t>(other)].id, language_) + ": " + keyName(old) + " " +
            label("keys-swapped", language_);
  pause_.keys.line = line;
  saveSettings();
}

void FrontEnd::saveSettings() {
  try {
    // The qualifier is needed: a plain saveSettings would find this member. After a failed write
    // the new settings still hold for this run.
    window::saveSettings(args_.settings);
  } catch (const StorageError& e) {
    std::cerr << "kelso: settings not saved: " << e.what() << "\n";
    storageNotice_.show(e.what());
  }
}

void FrontEnd::render(int width, int height) {
  Engine& e = *game_.engine;
  // The shake is in the camera itself, so shapes and enemy markers move together.
  const ViewCamera cam = viewCamera(feedback_.shaken(sceneCamera(e)), width, height);
  std::vector<WorldShape> shapes = viewShapes(e, cam, &models_);
  feedback_.decorate(shapes, e);
  world_.draw(shapes, cam);
  const std::vector<EdgeMarker> markers = enemyMarkers(e, cam);
  const CanvasMap map = CanvasMap::fit(width, height);
  ui_.begin(width, height, language_);
  // This one layout serves the widgets, the focus frame and the key labels, which therefore line
  // up.
  UiFrame f = layoutCanvas(canvasOf(e), map, [this](GameObject b) { return buttonEnabled(b); });
  if (onTitle()) drawTitle(ui_, language_, map);
  feedback_.drawVeil(ui_, width, height);
  ui_.draw(f);
  // The last scene's timer shows its panel when the story is over; its words go on it.
  if (widgetVisible(e.find(kEndingPanel), map, width, height)) drawEnding(ui_, language_, map);
  // Over the buttons, which line the screen's edges where the markers stand.
  for (const EdgeMarker& m : markers) drawEdgeMarker(ui_, m, map.scale);
  if (std::vector<GameObject> buttons = menuButtons(width, height); !buttons.empty()) {
    for (const ButtonItem& b : f.buttons)
      if (!buttons.empty() && b.object == buttons[static_cast<size_t>(std::min<int>(titleFocus_, static_cast<int>(buttons.size()) - 1))])
        drawFocus(ui_, b.rect, map.scale);
  } else {
    // The number key that presses each action button in view.
    std::vector<GameObject> shown = actionButtonsInView(e, width, height);
    // The place in this list is the number key() looks up, so the label names the key that presses
    // this button.
    for (size_t i = 0; i < shown.size(); ++i)
      for (const ButtonItem& b : f.buttons)
        if (b.object == shown[i])
          ui_.text(TextItem{keyName(keys().keyOfActionButton(static_cast<int>(i))), Color{1, 1, 0.6f, 1}, 22 * map.scale,
                            b.rect.x + 8 * map.scale, b.rect.y + 4 * map.scale, 0, false});
  }
  feedback_.drawOverlay(ui_, map, width, height, language_);
  if (auto unit = game_.ads->showingUnit()) drawAdCard(ui_, language_, *unit, map, width, height);
  if (paused_ && pause_.keys.open)
    drawKeysPage(ui_, pause_, keys(), map, width, height);
  else if (paused_)
    drawPause(ui_, pause_, map, width, height);
  // Drawn last, so that a failed save shows even over the pause menu and the keys page.
  storageNotice_.draw(ui_, language_, map);
  ui_.end();
}

}  // namespace kelso::window
