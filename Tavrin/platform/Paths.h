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
// Makes the file in which Qt's file dialog keeps its state ($XDG_CONFIG_HOME/QtProject.conf: the
// folders last visited) owner-only, creating it empty when missing: Qt keeps the mode of a file it
// rewrites. Called before a file dialog opens.
void keepFileDialogStatePrivate();

} // namespace tavrin::Paths
