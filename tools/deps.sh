#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building, running or testing Pelmira.
# Sourced by ./run and ./test; "deps_install run|test" picks the set.
set -euo pipefail

RUN_DEBS=(cmake g++ make pkg-config libboost-dev libsodium-dev libsqlite3-dev libpq-dev nlohmann-json3-dev)
TEST_DEBS=(libgtest-dev googletest clang-format chromium xvfb xauth nginx wrk
           python3-docx python3-cryptography libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils unzip zip iproute2
           mingw-w64 wine64 wine icoutils imagemagick postgresql postgresql-common)
# ./package-deb: Debian's packaging tools, the icon renderer and the package checker.
PACKAGE_DEBS=(dpkg-dev imagemagick lintian)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

missing_debs() {
  local p out=()
  for p in "$@"; do
    # Node may come from elsewhere (its own npm included); a working command is enough.
    case "$p" in nodejs) command -v node >/dev/null 2>&1 && continue ;;
                 npm) command -v npm >/dev/null 2>&1 && continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || out+=("$p")
  done
  echo "${out[@]:-}"
}

apt_install() {
  local need
  need=$(missing_debs "$@")
  [ -z "$need" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Eksik Debian paketleri: $need" >&2
    echo "Kök kullanıcı olarak kurun: apt-get install $need" >&2
    exit 1
  fi
  say "Installing Debian packages: $need"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $need >/dev/null
}

npm_install() {
  local stamp=node_modules/.package-lock.json
  if [ ! -f "$stamp" ] || [ package-lock.json -nt "$stamp" ]; then
    say "Installing pinned npm packages (npm ci)"
    npm ci --no-audit --no-fund --loglevel=error
  fi
}

deps_install() {
  # Node may come from elsewhere than Debian; only a machine without it gets Debian's.
  command -v npm >/dev/null 2>&1 || apt_install nodejs npm
  if [ "$1" = test ]; then apt_install "${RUN_DEBS[@]}" "${TEST_DEBS[@]}" "${PACKAGE_DEBS[@]}"
  else apt_install "${RUN_DEBS[@]}"; fi
  npm_install
}
