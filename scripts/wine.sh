# Sourced: a project-local Wine prefix, never the user's own, and the environment Wine runs in.
wine64_bin=/usr/lib/wine/wine64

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
