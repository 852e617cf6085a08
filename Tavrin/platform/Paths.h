#pragma once
// Where Tavrin keeps its files (stand-ins for Application Support and Caches).

#include <QString>

namespace tavrin::Paths {

// $XDG_DATA_HOME/Orrely (store, manifest, libraries, local search index). Not created here.
QString dataRoot();
// $XDG_CACHE_HOME/Orrely (avatar cache).
QString cacheRoot();
// $XDG_CONFIG_HOME/Orrely/Tavrin.conf.
QString settingsFile();
// Creates `path` (and its parents) and sets its mode to 0700. False when it cannot.
bool ensurePrivateFolder(const QString &path);

} // namespace tavrin::Paths
