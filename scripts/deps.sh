#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need; does nothing when all are present.
set -euo pipefail
PKGS="cmake ninja-build g++ pkg-config \
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins qtkeychain-qt6-dev qcoro-qt6-dev \
  nlohmann-json3-dev libboost1.81-dev libcpp-httplib-dev libsqlite3-dev libsodium-dev \
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-symbola \
  gnome-keyring dbus dbus-x11 libsecret-tools xvfb webp libpng-dev libisal-dev \
  chromium chromium-driver nodejs postgresql libpq-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $PKGS >/dev/null
