# shellcheck shell=bash
# Shared by the scripts in this folder: moves to the project's root, and knows how to set up and build.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build ccache pkg-config juce-modules-source fst-dev libfftw3-dev libxcursor-dev
    libxcomposite-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-roboto-unhinted fonts-dejavu-core locales)
screen_packages=(xvfb xauth openbox xdotool)
fuzz_packages=(clang libclang-rt-dev llvm)

artefacts=build/release/src/Orvanta2_artefacts/Release
vst="$artefacts/VST/Orvanta 2.so"
vst3="$artefacts/VST3/Orvanta 2.vst3"
standalone="$artefacts/Standalone/Orvanta 2"

say() { printf '==> %s\n' "$*"; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Installs those of the given Debian packages that are missing.
need() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    need "${build_packages[@]}"
    say "Building $preset in build/$preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Runs a command on a screen of its own that nobody sees.
on_virtual_screen() {
    need "${screen_packages[@]}"
    xvfb-run --auto-servernum --server-args='-screen 0 2560x1600x24 -noreset' "$@"
}
