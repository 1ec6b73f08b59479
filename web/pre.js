// Runs inside the game's module, before main(): where the game finds its files in the page, and
// the save folder kept in the browser's IndexedDB.
//
// The save folder (/save: the preference store, settings.json, the log) lives in memory and is
// copied to IndexedDB by FS.syncfs. The game asks for that after every durable write
// (Module.kelsoPersist, src/engine/prefs/browser_sync.cpp); the page also asks when it is hidden,
// which is the last moment a phone's browser reliably gives before closing the tab.
var kelsoSave = "/save";

Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  ENV["KELSO_DATA_DIR"] = "/data";
  ENV["KELSO_FONT"] = "/fonts/kelso.ttf";
  ENV["KELSO_PREFS_DIR"] = kelsoSave;
  var lang = (typeof navigator !== "undefined" && navigator.language) || "en";
  ENV["LANG"] = (lang.toLowerCase().indexOf("ja") === 0 ? "ja_JP" : "en_US") + ".UTF-8";
  FS.mkdir(kelsoSave);
  FS.mount(IDBFS, {}, kelsoSave);
  addRunDependency("kelso-save-folder");
  // A store that cannot be read starts empty, as a missing folder does on the desktop.
  FS.syncfs(true, function (err) {
    if (err) console.warn("kelso: the saved games could not be read from the browser's storage: " + err);
    removeRunDependency("kelso-save-folder");
  });
});

(function () {
  var syncing = false;
  var again = false;
  Module["kelsoPersist"] = function () {
    if (syncing) {
      again = true; // one more sync after this one, for the writes it may have missed
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error("kelso: the save folder could not be written to the browser's storage: " + err);
      if (again) {
        again = false;
        Module["kelsoPersist"]();
      } else if (Module["onKelsoPersisted"]) {
        Module["onKelsoPersisted"](err);
      }
    });
  };
  Module["kelsoPersistPending"] = function () {
    return syncing || again;
  };
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") Module["kelsoPersist"]();
    });
    window.addEventListener("pagehide", function () {
      Module["kelsoPersist"]();
    });
  }
  // Without this the browser may clear the saves when the device runs short of space.
  if (typeof navigator !== "undefined" && navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(function () {});
  }
})();
