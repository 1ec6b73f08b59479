#include "engine/prefs/browser_sync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kelso {

void persistSaveFolder() {
#ifdef __EMSCRIPTEN__
  // web/pre.js mounts the folder and defines the sync; a run without the page has neither.
  EM_ASM({
    if (Module["kelsoPersist"]) Module["kelsoPersist"]();
  });
#endif
}

}  // namespace kelso
