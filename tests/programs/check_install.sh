#!/usr/bin/env bash
# Installs a build under a prefix of its own and checks what lands where
# GNUInstallDirs puts it.
#   check_install.sh <build dir> <prefix> <version>
set -euo pipefail
build=$1
prefix=$2
version=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in africa monsoon andes europe; do
  [ -x "$prefix/bin/$program" ] || { echo "missing: $prefix/bin/$program"; exit 1; }
  [ -f "$prefix/share/man/man6/$program.6.gz" ] ||
    { echo "missing: $prefix/share/man/man6/$program.6.gz"; exit 1; }
  gzip -t "$prefix/share/man/man6/$program.6.gz"
  [ "$("$prefix/bin/$program" --version)" = "$program (geovanta) $version" ] ||
    { echo "$program --version is wrong"; exit 1; }
done
# Nothing else is installed.
count=$(find "$prefix" -type f | wc -l)
[ "$count" -eq 8 ] || { echo "expected 8 files, found $count:"; find "$prefix" -type f; exit 1; }
echo "installed under $prefix: ok"
