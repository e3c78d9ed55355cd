#!/usr/bin/env bash
# Runs the PostgreSQL tests of the service against a throw-away cluster (pg_virtualenv).
# Exit 77 (reported as skipped) with the reason when no cluster can be started.
set -uo pipefail
tests="$1"
if ! command -v pg_virtualenv >/dev/null 2>&1; then
  echo "PostgreSQL tests skipped: pg_virtualenv is not installed (Debian postgresql-common)."
  exit 77
fi
out=$(mktemp)
pg_virtualenv -o fsync=off sh -c 'echo PG_READY; exec "$0" --gtest_filter="PgStore*"' "$tests" >"$out" 2>&1
rc=$?
cat "$out"
if ! grep -q PG_READY "$out"; then
  echo "PostgreSQL tests skipped: pg_virtualenv could not start a throw-away cluster (exit $rc)."
  rm -f "$out"
  exit 77
fi
rm -f "$out"
exit $rc
