// Runs inside kelso-node.js before main(): the program sees the real environment, as the native
// one does (emscripten otherwise gives it a made-up one), so that KELSO_DATA_DIR and HOME work.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
