#!/usr/bin/env bash
# Installs every package needed to build, run and test Tippwerk on Debian 12.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# clang and its runtime libraries (last line) build the fuzz targets with libFuzzer;
# clang-format checks the layout of the sources.
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build ccache pkg-config git python3 ca-certificates \
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev libqt6svg6-dev qt6-l10n-tools \
  qt6-translations-l10n libqt6sql6-sqlite qtkeychain-qt6-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-qpa-plugins libqt6multimedia6 gstreamer1.0-plugins-base \
  poppler-utils python3-aiosmtpd openssl xvfb xauth fonts-dejavu-core \
  clang libclang-rt-14-dev clang-format >/dev/null
