#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, test and run,
# only those missing. Quick when everything is present.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev
    # translations: lupdate and lrelease, and Qt's own catalogues
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libbenchmark-dev
    # fuzzing and sanitizers
    clang libclang-rt-14-dev
    # real-window tests, screenshots and text recognition
    xvfb xauth xdotool openbox x11-utils imagemagick tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu
    fonts-dejavu-core
    # the screen-reader journey: Orca on a private AT-SPI bus
    orca at-spi2-core dbus-daemon
    # reading back saved and printed PDF files
    poppler-utils
    # desktop files and packaging
    desktop-file-utils appstream dpkg-dev file lintian
    # the manual page
    man-db groff-base
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
