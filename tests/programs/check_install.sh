#!/usr/bin/env bash
# Installs a build under a prefix of its own and checks what lands where
# GNUInstallDirs puts it.
#   check_install.sh <build dir> <prefix> <version> <program dir under the prefix> <program ...>
set -euo pipefail
build=$1
prefix=$2
version=$3
bindir=$4
programs=("${@:5}")

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in "${programs[@]}"; do
  [ -x "$prefix/$bindir/$program" ] || { echo "missing: $prefix/$bindir/$program"; exit 1; }
  [ -f "$prefix/share/man/man6/$program.6.gz" ] ||
    { echo "missing: $prefix/share/man/man6/$program.6.gz"; exit 1; }
  gzip -t "$prefix/share/man/man6/$program.6.gz"
  [ "$("$prefix/$bindir/$program" --version | head -n 1)" = "$program (geovanta) $version" ] ||
    { echo "$program --version is wrong"; exit 1; }
done
# The licence in full, and the changelog with this release on top.
docs=$prefix/share/doc/geovanta
grep -qx "License: MIT" "$docs/copyright" || { echo "no MIT licence in $docs/copyright"; exit 1; }
zcat "$docs/changelog.gz" | head -n 1 | grep -q "^geovanta ($version) " ||
  { echo "$docs/changelog.gz does not begin with $version"; exit 1; }
# Nothing else is installed: each program and its manual page, the
# copyright file and the changelog.
count=$(find "$prefix" -type f | wc -l)
expected=$((2 * ${#programs[@]} + 2))
[ "$count" -eq "$expected" ] ||
  { echo "expected $expected files, found $count:"; find "$prefix" -type f; exit 1; }
echo "installed under $prefix: ok"
