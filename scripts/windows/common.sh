# Names shared by the Windows build steps; sourced from the clone's root.
export TOVLIRA_WIN_DEPS="${TOVLIRA_WIN_DEPS:-$HOME/.cache/tovlira-win-deps}"
export TOVLIRA_WIN_PREFIX="$TOVLIRA_WIN_DEPS/prefix"
win_jobs="${TOVLIRA_WIN_JOBS:-6}"
win_build="$PWD/build-windows"
win_stage="$win_build/stage"
win_toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
mingw=x86_64-w64-mingw32
mingw_runtime_dlls=(
  /usr/lib/gcc/$mingw/12-posix/libgcc_s_seh-1.dll
  /usr/lib/gcc/$mingw/12-posix/libstdc++-6.dll
  /usr/$mingw/lib/libwinpthread-1.dll
)
# Debian's 64-bit Wine, called by its own path (the wine package's wrapper also wants 32-bit Wine).
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
# Wine keeps its own Windows in a folder of the build, never in the user's ~/.wine.
export WINEPREFIX="${WINEPREFIX:-$win_build/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# Without its .NET and browser engines; and without its menu builder, which would put a menu entry
# and icons for every program installed under Wine (the installer's shortcut among them) in the
# building user's home.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=};winemenubuilder.exe=d"

# The builds run below other work on a shared machine.
renice -n "${TOVLIRA_WIN_NICE:-5}" -p $$ >/dev/null

log() { echo "== $*" >&2; }

source scripts/install_packages.sh

# Starts Wine's Windows once; later runs find it ready. Wine links the user's Documents, Downloads
# and the like to the home folder of this machine; they become folders of the prefix, so nothing a
# run under Wine writes lands in the real home.
wine_ready() {
  install_packages wine64
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    "$wineserver" --wait || true
  fi
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
      rm "$link" && mkdir "$link"
    fi
  done
}

# The Windows form (Z:\...) of a path of this machine.
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# Starts a program of Windows as a user does (its own folder's DLLs, the windows platform) on a
# virtual screen and saves the picture of its first painted frame: once the window shows, two shots
# in a row are the same and it is no longer blank. The program is then closed as a user closes it,
# so it lets go of its database's lock. Fails when no such frame comes within a minute or two.
paint_first_frame() {
  local exe=$1 picture=$2 shots
  install_packages xvfb xauth xdotool imagemagick openbox
  shots=$(mktemp -d)
  rm -f "$picture"
  # No program of this Windows runs now, so a lock beside the database is a killed copy's; Wine
  # numbers processes alike after each start, so the new copy would take it for a running one.
  "$wineserver" -k 2>/dev/null || true
  rm -f "$WINEPREFIX"/drive_c/users/*/Documents/LocalTovlira/tovlira.db.lock
  # A desktop has a window manager; Wine's windows may stay unmapped without one.
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox >/dev/null 2>&1 &
    env -u QT_QPA_PLATFORM -u WINEPATH "$0" "$1" >"$2/program.log" 2>&1 &
    for attempt in $(seq 120); do
      if xdotool search --onlyvisible --name "Tovlira" >/dev/null 2>&1; then
        import -window root "$2/shot.png"
        if [ "$(convert "$2/shot.png" -format "%k" info:)" -gt 16 ] && cmp -s "$2/shot.png" "$2/last.png"; then
          cp "$2/shot.png" "$3"
          break
        fi
        mv "$2/shot.png" "$2/last.png"
      fi
      sleep 0.5
    done
    "$0" taskkill /im "$(basename "$1")" >/dev/null 2>&1
    timeout 30 "$4" -w || "$4" -k
  ' "$wine" "$exe" "$shots" "$picture" "$wineserver"
  if [ ! -f "$picture" ]; then
    echo "$exe did not paint its window:" >&2
    cat "$shots/program.log" >&2
    rm -rf "$shots"
    return 1
  fi
  rm -rf "$shots"
}

# Programs of build-windows/ (the tests, the update road) load Qt's DLLs and plugins (the offscreen
# platform among them) from the libraries' folder and the MinGW runtime from the compiler's.
use_built_libraries() {
  local dirs=("$TOVLIRA_WIN_PREFIX/bin")
  for dll in "${mingw_runtime_dlls[@]}"; do dirs+=("$(dirname "$dll")"); done
  WINEPATH=$(for dir in "${dirs[@]}"; do windows_path "$dir"; done | paste -sd ';')
  export WINEPATH
}
