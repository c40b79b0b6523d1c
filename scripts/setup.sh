#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the tests need. Quick when all are there.
set -euo pipefail

packages=(
  cmake make g++                                         # host build: asset generator, its tests
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix    # the game, 64-bit to run here, 32-bit to ship
  binutils-mingw-w64                                     # windres, objdump
  libfreetype-dev fonts-arphic-uming                     # the rules picture's text
  googletest                                             # test framework sources
  wine64 fonts-wine fonts-wqy-zenhei locales             # running the game; Chinese captions
  wine32:i386 qemu-user                                  # the shipped 32-bit exe: native or emulated
  xvfb x11-utils                                         # a display for the tests; window-manager check
  imagemagick                                            # screenshots to PNG
  clang-format                                           # the formatting check
)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# 32-bit Wine comes from the i386 side of the archive.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# Wine takes its language from this locale; without it the game would run in English settings.
# Listed in locale.gen, so that a later package install that regenerates the locales keeps it.
if ! grep -qx 'zh_CN.UTF-8 UTF-8' /etc/locale.gen; then
  echo 'zh_CN.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
fi
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  "${sudo[@]}" locale-gen >/dev/null
fi
