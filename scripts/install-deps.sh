#!/usr/bin/env bash
# Installs every Debian package Corvane, Flashwick2, the toolchain kit and the
# tests need, and any packages named as arguments (the benchmarks' rivals).
# Idempotent: asks apt only for packages that are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  libasan8 libubsan1 libtsan2
  libwxgtk3.2-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick openssl poppler-utils ghostscript
  exuberant-ctags grep make
  gcc-arm-none-eabi binutils-arm-none-eabi libnewlib-arm-none-eabi
  gdb-multiarch qemu-system-arm python3
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
