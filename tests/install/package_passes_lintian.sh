#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs this build into a Debian package with CPack, as scripts/package does, and holds it to
# Debian's rules: lintian reports no error and no warning (its whole report, informational tags
# and pedantic ones included, is printed), the metainfo validates beside the package's desktop
# entry and icons, the game lies in /usr/games, and the changelog's newest entry is this
# release, of the release date the metainfo gives.
# Usage: package_passes_lintian.sh <build dir> <release> <release date, YYYY-MM-DD>
set -euo pipefail

build=$1
release=$2
release_date=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Packed under a group-writable umask, as many users have, which must not reach the package.
umask 0002
cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$scratch"/glossimo_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package"
deb=${debs[0]}

status=0
lintian --fail-on error,warning --display-info --pedantic --display-experimental \
    "$deb" >"$scratch/lintian.txt" 2>&1 || status=$?
echo "lintian on $(basename "$deb"):"
cat "$scratch/lintian.txt"
[ "$status" = 0 ] || fail "lintian found errors or warnings (status $status)"

# The metainfo as installed: its launchable desktop entry and icon are in the package.
dpkg-deb --extract "$deb" "$scratch/root"
appstreamcli validate-tree --pedantic --strict --no-net "$scratch/root" ||
    fail "the installed metainfo does not validate with the package's files"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
grep -qx './usr/games/glossimo' <<<"$contents" || fail "the game is not in /usr/games"
grep -q '^\./usr/bin/' <<<"$contents" && fail "the package installs into /usr/bin"
grep -qx './usr/share/man/man6/glossimo.6.gz' <<<"$contents" || fail "no manual page"

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/glossimo/changelog.gz |
    gzip -d >"$scratch/changelog"
newest=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$newest" = "$release" ] ||
    fail "the changelog's newest entry is $newest, the release is $release"
[ "$(dpkg-deb --field "$deb" Version)" = "$release" ] || fail "the package is not version $release"
# The day as the entry writes it, whatever its time zone.
dated=$(date -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date | awk '{print $2, $3, $4}')" +%F)
[ "$dated" = "$release_date" ] ||
    fail "the changelog's newest entry is dated $dated, the release $release_date"
echo "package $(basename "$deb") passes lintian"
