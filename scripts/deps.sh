#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Sourced by scripts/test.sh, scripts/run.sh and scripts/fuzz.sh.
set -euo pipefail

MQ_PACKAGES=(cmake g++ make libgtest-dev libicu-dev pkg-config
  # language descriptions are TOML
  libtomlplusplus-dev
  # the window: Qt Widgets and SVG, X11 for the keyboard layouts, fonts with
  # Cyrillic; its tests run offscreen and against a private Xvfb
  qt6-base-dev qt6-svg-dev libx11-dev fonts-dejavu-core fonts-dejavu-extra xvfb
  # the fuzz targets (libFuzzer comes with clang's runtime), and the memory
  # check of the command line
  clang libclang-rt-14-dev valgrind)

mq_install_missing() {
  local missing=()
  for pkg in "${MQ_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}
