#!/usr/bin/env bash
# Lints every QML file of every QML module, as built into BUILD_DIR (default: build), where each
# module's files sit beside its qmldir and type information. The settings are in .qmllint.ini.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
qmllint=$(command -v qmllint6 || true)
[ -n "$qmllint" ] || qmllint=/usr/lib/qt6/bin/qmllint
files=()
for source in "$top"/Tavrin/*/qml/*.qml; do
  name=$(basename "$source")
  # The module's build folder is the one whose qmldir lists the file.
  built=$(grep -l " $name\$" "$build"/qml/Tavrin/*/qmldir | head -n 1)
  if [ -z "$built" ]; then
    echo "qmllint: $source is in no built module (build first)" >&2
    exit 1
  fi
  files+=("$(dirname "$built")/$name")
done
"$qmllint" -I "$build/qml" "${files[@]}"
