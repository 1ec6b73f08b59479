#pragma once
// The browser build keeps the save folder in memory and copies it to the browser's own storage
// (IndexedDB) only when asked; every durable write asks right away, so that closing the tab
// loses nothing. Elsewhere the write itself is durable and this does nothing.

namespace kelso {

void persistSaveFolder();

}  // namespace kelso
