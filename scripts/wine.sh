# Sourced: a project-local Wine prefix, never the user's own, and the environment Wine runs in.
wine64_bin=/usr/lib/wine/wine64
wine32_loader=/usr/lib/wine/wine

# Usage: use_wine_prefix DIR [virtual-desktop]
use_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all} LANG=zh_CN.UTF-8
  local marker="$WINEPREFIX/.lumavik-ready${2:+-$2}"
  [ -e "$marker" ] && return 0
  mkdir -p "$WINEPREFIX"
  # No Mono or Gecko installer prompts on the first start.
  WINEDLLOVERRIDES='mscoree,mshtml=' "$wine64_bin" wineboot -i >/dev/null 2>&1
  # The caption buttons' glyphs; Wine does not find its own copy here. Only this face: with Wine's
  # Tahoma present, dialog text would no longer fall back to a face with Chinese glyphs.
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  # Without it the move loop drags only an outline.
  "$wine64_bin" reg add 'HKCU\Control Panel\Desktop' /v DragFullWindows /d 1 /f >/dev/null 2>&1
  if [ "${2:-}" = virtual-desktop ]; then
    # Every process of the prefix shares one desktop with a real frame, no window manager needed.
    "$wine64_bin" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    "$wine64_bin" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  fi
  /usr/lib/wine/wineserver -w
  touch "$marker"
}

# How 32-bit Wine runs here: "native" where the kernel runs 32-bit code, else "emulated" under
# qemu-i386 user emulation. LUMAVIK_WINE32=emulated (or native) decides instead.
wine32_mode() {
  case "${LUMAVIK_WINE32:-auto}" in
    native | emulated) echo "$LUMAVIK_WINE32" ;;
    auto) if "$wine32_loader" --version >/dev/null 2>&1; then echo native; else echo emulated; fi ;;
    *) echo "LUMAVIK_WINE32 is '$LUMAVIK_WINE32'; it takes auto, native or emulated" >&2; return 1 ;;
  esac
}

# Sets the array wine32 to the command that runs a program under 32-bit Wine.
choose_wine32() {
  local mode
  mode=$(wine32_mode) || return 1
  if [ "$mode" = native ]; then
    wine32=("$wine32_loader")
  else
    # The address space that 32-bit Wine expects (without it: "failed to map the shared user
    # data"), and no preloader, which cannot run under user emulation.
    wine32=(env WINELOADERNOEXEC=1 qemu-i386 -R 0xf0000000 "$wine32_loader")
  fi
}

# Gives the prefix its 32-bit half if it lacks one. wineboot makes it only where it can start
# 32-bit Wine itself, so not under emulation, nor in a prefix made before 32-bit Wine was there.
use_wine32_in_prefix() {
  [ -e "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ] && return 0
  choose_wine32 || return 1
  echo "Setting up 32-bit Wine in $WINEPREFIX ($(wine32_mode)); this takes a while once." >&2
  # Bootstrap mode lets Wine load its own DLLs before the prefix holds them.
  WINEBOOTSTRAPMODE=1 "${wine32[@]}" /usr/lib/i386-linux-gnu/wine/i386-windows/rundll32.exe \
    setupapi.dll,InstallHinfSection Wow64Install 128 '\\?\unix/usr/share/wine/wine.inf' >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
  [ -e "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ] || {
    echo "32-bit Wine could not set up $WINEPREFIX" >&2
    return 1
  }
}
