#pragma once
// Keeps every shared library loaded so far in memory until the process ends. The GL driver
// and the libraries under SDL are unloaded at shutdown, and the leak checker of a sanitizer
// build then sees their still-referenced memory as leaked from an unknown module, which its
// suppressions cannot name; pinned, every such report names its library. Does nothing in
// other builds.
namespace kelso::window {

void keepLoadedLibraries();

}  // namespace kelso::window
