#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, only those missing.
# Quick when everything is present.
#
#   setup-deps.sh [program|all] [--list]
#
# program: what building and running the program needs (scripts/run.sh);
# all (the default): that and everything the tests, benchmarks, fuzzers and
# packaging checks need (scripts/test.sh). --list prints the packages of the
# mode, one a line, and installs nothing.
set -euo pipefail

# Building and running the program.
program_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev
    # translations: lupdate and lrelease, and Qt's own catalogues
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # a font for the windows' texts on a machine that has none
    fonts-dejavu-core
)

# The tests, benchmarks, fuzzers and packaging checks, on top of the above.
test_packages=(
    libbenchmark-dev
    # fuzzing and sanitizers
    clang libclang-rt-14-dev
    # real-window tests, screenshots and text recognition
    xvfb xauth xdotool openbox x11-utils imagemagick tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu
    # journeys on a Wayland compositor: Qt's wayland platform, sway, its
    # screenshots and its window tree
    qt6-wayland sway grim jq
    # the screen-reader journey: Orca on a private AT-SPI bus
    orca at-spi2-core dbus-daemon
    # reading back saved and printed PDF files
    poppler-utils
    # the kept reading's page: a colour emoji font it must not fall back to,
    # and the one-colour emoji and Chinese fonts it draws with instead
    fonts-noto-color-emoji fonts-symbola fonts-wqy-zenhei
    # desktop files and packaging
    desktop-file-utils appstream dpkg-dev file lintian rpm rpmlint
    # the manual page
    man-db groff-base
    # the English and German locales the suite runs under
    locales
)

mode=all
list=0
for argument in "$@"; do
    case "$argument" in
        program | all) mode="$argument" ;;
        --list) list=1 ;;
        *) echo "usage: setup-deps.sh [program|all] [--list]" >&2; exit 2 ;;
    esac
done

packages=("${program_packages[@]}")
[ "$mode" = all ] && packages+=("${test_packages[@]}")

if [ "$list" -eq 1 ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# The suite runs under English and German locales, as contributors' desktops
# do; the system's own texts (the reasons of failed writes) follow them only
# where the locales are generated.
locales_wanted=(en_US.UTF-8 de_DE.UTF-8)

missing_locales()
{
    local name available
    available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
    for name in "${locales_wanted[@]}"; do
        local wanted
        wanted=$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
        printf '%s\n' "$available" | grep -qx "$wanted" || printf '%s\n' "$name"
    done
}

generate_locales()
{
    local name sudo=""
    [ "$mode" = all ] || return 0
    [ -n "$(missing_locales)" ] || return 0
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    for name in $(missing_locales); do
        echo "Generating locale $name"
        if grep -q "^# *$name UTF-8" /etc/locale.gen; then
            $sudo sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
        elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
            echo "$name UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
        fi
    done
    $sudo locale-gen >/dev/null
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
    generate_locales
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
generate_locales
