#!/bin/sh
# Installs the Debian packages that building and testing need, when any is missing.
# "install-deps.sh fuzz" installs those of the fuzz targets instead (clang and its
# libFuzzer and sanitizer runtimes); the plain build and CI do not need them.
# "install-deps.sh csmith" installs those of the differential harness tests/tools/csmith
# (the program generator, the reference compiler, its C library and simulator, the reducer).
set -e
# The window programs build on Qt 6 Widgets; their tests run offscreen and under Xvfb and
# need the Japanese UI fonts and Qt's own Japanese dialog texts.
# Some of them also run under a window manager (openbox), as on a desktop.
# Board descriptions and palette catalogues are read and written with libxml2.
# The printing tests read the PDF files they print with poppler's pdfinfo, pdftotext and
# pdftoppm.
PKGS="cmake ninja-build g++ make python3 libgtest-dev libgmock-dev srecord byacc
      qt6-base-dev qt6-base-dev-tools xvfb xauth fonts-ipafont-gothic qt6-translations-l10n
      libxml2-dev poppler-utils openbox"
FUZZ_PKGS="clang libclang-rt-14-dev"
CSMITH_PKGS="csmith gcc-avr avr-libc simavr creduce"
[ "${1:-}" = fuzz ] && PKGS=$FUZZ_PKGS
[ "${1:-}" = csmith ] && PKGS=$CSMITH_PKGS
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $missing
