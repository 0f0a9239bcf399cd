#!/bin/sh
# Installs the Debian packages the build needs, only those that are absent.
set -eu
# With the argument "fuzz": clang and its libFuzzer runtime, for the fuzz build only.
PKGS="cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev lrzsz locales xvfb xauth"
if [ "${1:-}" = "fuzz" ]; then PKGS="cmake ninja-build make clang libclang-rt-14-dev"; fi
missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
# The tests check that numbers do not follow the host's locale: they need
# one locale whose decimal separator is a comma.
if [ "${1:-}" != "fuzz" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the locale de_DE.UTF-8"
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
