#!/usr/bin/env bash
# Installs every Debian 12 package Tavrin needs to build, test, benchmark and run.
# The one list of them: .ci/run and the README's commands call this script.
set -euo pipefail
packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git python3
  clang libclang-rt-14-dev
  # the linker: links the many test programs far faster than GNU ld
  lld
  # Qt-free layers
  libicu-dev
  # store
  libsqlite3-dev
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6sql6-sqlite
  # Qt's own texts (file dialogs, standard buttons, the web view's menu) in the interface language
  qt6-translations-l10n
  # the end of the process when the X server goes away
  libx11-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qtqml-workerscript qml6-module-qtqml qml6-module-qttest qml6-module-qt-labs-platform
  # the file dialogs' own implementation, where the desktop offers none
  qml6-module-qt-labs-folderlistmodel
  qt6-qpa-plugins
  # the message view's web view
  qt6-webengine-dev qml6-module-qtwebengine
  # bundled symbol icons are SVG
  libqt6svg6
  # benchmark peer (optional at run time; the bench program links it when present)
  libgmime-3.0-dev
  # screenshots of real windows
  xvfb xauth
  # the language picker shows each language's own name: Arabic, Devanagari, Chinese and Japanese
  fonts-noto-core fonts-noto-cjk
)
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${packages[@]}"
