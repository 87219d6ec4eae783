#!/usr/bin/env bash
# Makes build-windows/tovlira-setup.exe from the stage folder with makensis, then, under Wine,
# installs it silently, checks the program folder, the Start-menu shortcut and the Add/Remove
# Programs entry, starts the installed program to its first frame (build-windows/installed.png),
# runs the installer by hand over the installed copy, which shows its first page
# (build-windows/setup-by-hand.png), and uninstalls it silently, checking that all of it is gone
# and that nothing of it reached the menus of this machine's user.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

install_packages nsis
setup="$win_build/tovlira-setup.exe"
version=$(sed -n 's/^APP_VERSION=//p' "${TOVLIRA_ENV_FILE:-$PWD/assets/env}")
[ -f "$win_stage/tovlira.exe" ] || {
  echo "there is no stage folder yet: bash scripts/build-windows.sh program" >&2
  exit 1
}

log "making $setup (version $version)"
makensis -V2 -DSTAGE="$win_stage" -DVERSION="$version" -DICON="$PWD/packaging/windows/tovlira.ico" \
  -DOUTFILE="$setup" packaging/windows/tovlira.nsi

wine_ready
program_folder="$WINEPREFIX/drive_c/Program Files/Tovlira"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tovlira - PC Edition.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovlira'
fail() {
  echo "installer: $*" >&2
  exit 1
}
registered_version() { "$wine" reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '/DisplayVersion/ {print $3}'; }

# Wine's menu builder is off (common.sh): no menu entry or icon of a program installed under Wine
# lands in the home folder of the user who builds.
home_mark=$(mktemp)
trap 'rm -f "$home_mark"' EXIT
home_changes() {
  find "$HOME/.local/share/applications" "$HOME/.local/share/icons" "$HOME/.local/share/mime" \
    "$HOME/.local/share/desktop-directories" "$HOME/.config/menus" "$HOME/Desktop" -newer "$home_mark" 2>/dev/null
}

# A run before may have left an installed copy.
[ ! -x "$program_folder/uninstall.exe" ] || { "$wine" "$program_folder/uninstall.exe" /S && "$wineserver" -w; }

log "installing silently under Wine"
"$wine" "$setup" /S
"$wineserver" -w
[ -f "$program_folder/tovlira.exe" ] || fail "no program in $program_folder"
[ -f "$program_folder/qt.conf" ] && [ -f "$program_folder/plugins/platforms/qwindows.dll" ] &&
  [ -f "$program_folder/libcrypto-3-x64.dll" ] || fail "the stage is incomplete"
[ -f "$program_folder/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(registered_version)" = "$version" ] || fail "no Add/Remove Programs entry of version $version"
log "installed: $(find "$program_folder" -type f | wc -l) files, Add/Remove Programs entry $(registered_version)"

log "starting the installed program"
paint_first_frame "$program_folder/tovlira.exe" "$win_build/installed.png"

log "running the installer by hand over the installed copy"
by_hand="$win_build/setup-by-hand.png"
# Only the update's run ("/S") is silent: by hand it opens on its first page.
paint_first_frame "$setup" "$by_hand" || fail "run by hand over the installed copy, the installer showed no page"
log "the installer's first page over the installed copy: $by_hand"

log "uninstalling silently"
"$wine" "$program_folder/uninstall.exe" /S
"$wineserver" -w
[ ! -e "$program_folder" ] || fail "the program folder is left: $(ls "$program_folder")"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ -z "$(registered_version)" ] || fail "the Add/Remove Programs entry is left"
[ -z "$(home_changes)" ] || fail "the install under Wine changed the home folder: $(home_changes)"
log "installed, started and uninstalled under Wine"
