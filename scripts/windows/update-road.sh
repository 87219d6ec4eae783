#!/usr/bin/env bash
# The update road end to end under Wine. With the program installed, a manifest on 127.0.0.1 offers
# a newer version: build-windows/tovlira-setup.exe with its SHA-256. The program's update service
# (build-windows/tests/update_road.exe, over an environment file with FORCE_HTTPS=false) checks,
# downloads, verifies and starts it through the relaunch program (build-windows/tovlira-relaunch.exe); the
# installer runs silently over the installed copy, and once it has ended the relaunch program starts the
# installed program. Then the same manifest names a copy with one byte changed: it is refused and
# nothing starts.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh

setup="$win_build/tovlira-setup.exe"
road="$win_build/tests/update_road.exe"
relaunch_program="$win_build/tovlira-relaunch.exe"
[ -f "$setup" ] && [ -f "$road" ] && [ -f "$relaunch_program" ] || {
  echo "build the program and the installer first: bash scripts/build-windows.sh program installer" >&2
  exit 1
}
install_packages python3
wine_ready
use_built_libraries
program_folder="$WINEPREFIX/drive_c/Program Files/Tovlira"
# The program claims its database's lock as it starts: the sign that it runs.
program_lock() { ls "$WINEPREFIX"/drive_c/users/*/Documents/LocalTovlira/tovlira.db.lock 2>/dev/null; }
site=$(mktemp -d)
server_log=$(mktemp)
trap 'kill "$server" 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true; rm -rf "$site" "$server_log"' EXIT
fail() {
  echo "update road: $*" >&2
  exit 1
}

cp "$setup" "$site/tovlira-setup.exe"
# One byte in the middle of the installer, changed.
python3 -c 'import sys; data = bytearray(open(sys.argv[1], "rb").read()); data[len(data) // 2] ^= 0xFF; open(sys.argv[2], "wb").write(data)' \
  "$setup" "$site/tovlira-altered.exe"
cmp -s "$site/tovlira-setup.exe" "$site/tovlira-altered.exe" && fail "the altered copy is the same"

python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$server_log" 2>&1 &
server=$!
for attempt in $(seq 50); do
  port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$server_log" | head -n 1)
  [ -z "$port" ] || break
  sleep 0.1
done
[ -n "$port" ] || fail "the manifest's server did not start"
version=$(sed -n 's/^APP_VERSION=//p' "${TOVLIRA_ENV_FILE:-$PWD/assets/env}")
manifest() {
  printf '{"version":"%s.1","downloadUrl":"http://127.0.0.1:%s/%s","checksum":"%s","fileSize":%s}\n' \
    "$version" "$port" "$1" "$(sha256sum "$setup" | cut -d' ' -f1)" "$(stat -c %s "$setup")" >"$site/update.json"
}
printf 'APP_VERSION=%s\nFORCE_HTTPS=false\nUPDATE_MANIFEST_URL=http://127.0.0.1:%s/update.json\n' \
  "$version" "$port" >"$site/road.env"
road_env=$(windows_path "$site/road.env")

log "installing the running version"
[ ! -x "$program_folder/uninstall.exe" ] || { "$wine" "$program_folder/uninstall.exe" /S && "$wineserver" -w; }
"$wine" "$setup" /S
"$wineserver" -w
[ -f "$program_folder/qt.conf" ] || fail "the installer did not install"
# The update puts this file back: the sign that the installer ran.
rm "$program_folder/qt.conf"

log "the update road with the built installer"
manifest tovlira-setup.exe
# Into a file, not a pipe: the installer and the program it starts inherit the output.
rm -f "$WINEPREFIX"/drive_c/users/*/Documents/LocalTovlira/tovlira.db.lock
"$wine" "$road" "$road_env" "$(windows_path "$relaunch_program")" 'C:\Program Files\Tovlira\tovlira.exe' \
  >"$site/road.log" 2>&1 || fail "the road did not reach the installer: $(cat "$site/road.log")"
cat "$site/road.log"
grep -q "the installer started" "$site/road.log" || fail "the installer was not started"
for attempt in $(seq 240); do
  [ ! -f "$program_folder/qt.conf" ] || break
  sleep 0.25
done
[ -f "$program_folder/qt.conf" ] || fail "the installer did not update the installed copy"
for attempt in $(seq 240); do
  [ -z "$(program_lock)" ] || break
  sleep 0.25
done
[ -n "$(program_lock)" ] || fail "the updated program was not started again"
"$wineserver" -k || true
log "checked, downloaded, verified and started: the installer updated the installed copy silently, then the program started again"

log "the update road with one byte changed"
manifest tovlira-altered.exe
rm "$program_folder/qt.conf"
status=0
"$wine" "$road" "$road_env" >"$site/road.log" 2>&1 || status=$?
cat "$site/road.log"
"$wineserver" -w
[ "$status" -ne 0 ] || fail "the altered installer was accepted"
grep -q "بصمة الملف غير مطابقة" "$site/road.log" || fail "the altered installer was not refused for its digest"
! grep -q "the installer started" "$site/road.log" || fail "the altered installer started"
[ ! -e "$program_folder/qt.conf" ] || fail "the altered installer ran"
log "the changed byte was refused and nothing started"

"$wine" "$program_folder/uninstall.exe" /S
"$wineserver" -w
