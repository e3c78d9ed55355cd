#!/usr/bin/env bash
# Installs the package that ./package-deb built on this machine with dpkg, as a teacher's
# computer would, and removes it again. Checks that dpkg accepts the declared dependencies,
# that the menu entry points at a program and an icon that exist, that the installed
# "pelmira test" passes, that data in the user's folder outlives reinstalling and removing,
# and that removal leaves no file of the package behind. Needs root; run by ./test.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "HATA: $*" >&2; exit 1; }
status() { dpkg-query -W -f='${db:Status-Abbrev}' pelmira 2>/dev/null | tr -d ' ' || true; }

# dpkg waits for nobody: when another apt or dpkg holds the lock, try again for a while.
dpkg_locked() {
  local out rc
  for _ in $(seq 60); do
    rc=0
    out=$(dpkg "$@" 2>&1) || rc=$?
    if [ "$rc" -ne 0 ] && grep -q 'lock' <<<"$out"; then
      sleep 5
      continue
    fi
    printf '%s\n' "$out"
    return "$rc"
  done
  printf '%s\n' "$out" >&2
  return 1
}

[ "$(id -u)" = 0 ] || fail "kök kullanıcı gerekir"
mapfile -t debs < <(ls build-deb/pelmira_*.deb 2>/dev/null)
[ ${#debs[@]} -eq 1 ] || fail "build-deb/ içinde tek bir pelmira paketi bekleniyordu: ${debs[*]:-yok}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

# Two test runs on one machine (two work trees) take turns: the package is installed machine-wide.
exec 9>/run/lock/pelmira-paket-sinamasi.lock
flock -w 900 9 || fail "başka bir paket sınaması bitmedi"

# A Pelmira someone installed on purpose is not ours to replace and remove.
case "$(status)" in
  "" | un | pn) ;;
  *) echo "pelmira bu makinede zaten kurulu ($(status)); kurulum sınaması atlandı."; exit 0 ;;
esac

home=$(mktemp -d)
installed=0
cleanup() {
  [ "$installed" = 1 ] && dpkg_locked --purge pelmira >/dev/null 2>&1
  rm -rf "$home"
}
trap cleanup EXIT

# What the package holds, and which of those paths (shared folders) were here before it.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^\.\?$')
declare -A before=()
for p in "${paths[@]}"; do [ -e "$p" ] && before[$p]=1; done
for p in "${paths[@]}"; do
  [ -n "${before[$p]:-}" ] && [ ! -d "$p" ] && fail "$p kurulumdan önce de vardı"
done

dpkg_locked -i "$deb" >/dev/null || { installed=1; fail "dpkg -i başarısız"; }
installed=1
[ "$(status)" = ii ] || fail "paket durumu $(status), ii bekleniyordu"
[ "$(command -v pelmira)" = /usr/bin/pelmira ] || fail "pelmira /usr/bin içinde bulunamadı"

# The menu entry: its program is on PATH and its icon is in the theme, in every size.
entry=/usr/share/applications/pelmira.desktop
grep -qx 'Exec=pelmira' "$entry" && grep -qx 'Icon=pelmira' "$entry" && grep -qx 'Categories=Education;' "$entry" ||
  fail "$entry beklenen satırları taşımıyor"
for size in 16 22 24 32 48 64 128 256 512; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/pelmira.png
  [ "$(file -b "$png" | cut -d, -f2 | tr -d ' ')" = "${size}x${size}" ] || fail "$png $size px değil"
done
[ -f /usr/share/icons/hicolor/scalable/apps/pelmira.svg ] || fail "ölçeklenebilir simge yok"

# The installed program, as a user with an empty home: the self-test passes, names this
# version, and the data folder is the XDG one.
run_test() { env -i HOME="$home" PATH=/usr/bin:/bin "$@" pelmira test; }
result=$(run_test) || { printf '%s\n' "$result"; fail "pelmira test başarısız"; }
[ "$(tail -n1 <<<"$result")" = TAMAM ] || { printf '%s\n' "$result"; fail "pelmira test TAMAM ile bitmedi"; }
grep -qF "(Pelmira $version)" <<<"$result" || fail "pelmira test $version sürümünü göstermedi"
data=$home/.local/share/Belgrin/Pelmira
[ -d "$data" ] || fail "veri klasörü $data oluşmadı"
result=$(run_test XDG_DATA_HOME="$home/xdg") && [ -d "$home/xdg/Belgrin/Pelmira" ] ||
  fail "XDG_DATA_HOME altında veri klasörü oluşmadı"

# A teacher's stored work, in the browser profile inside the data folder.
mkdir -p "$data/Profil/Default"
echo 'sınıf listesi' >"$data/Profil/Default/ornek-veri"
kept() { [ "$(cat "$data/Profil/Default/ornek-veri" 2>/dev/null)" = 'sınıf listesi' ] || fail "veri $1 sonrasında kayboldu"; }

# Installing the package again takes the upgrade path of dpkg.
dpkg_locked -i "$deb" >/dev/null || fail "yeniden kurulum başarısız"
kept "yeniden kurulum"

dpkg_locked -r pelmira >/dev/null || fail "dpkg -r başarısız"
case "$(status)" in "" | un | pn) ;; *) fail "kaldırmadan sonra paket durumu $(status)" ;; esac
installed=0
for p in "${paths[@]}"; do
  [ -e "$p" ] && [ -z "${before[$p]:-}" ] && fail "kaldırmadan sonra $p kaldı"
done
left=$(find /var/lib/dpkg/info -maxdepth 1 -name 'pelmira.*' | head -n1)
[ -z "$left" ] || fail "dpkg kaydı kaldı: $left"
kept "paketin kaldırılması"
echo "Debian paketi: kurulum, pelmira test (TAMAM), yeniden kurulum ve kaldırma geçti ($deb)"
