# shellcheck shell=bash
# Shared by the scripts in this folder: moves to the project's root, and knows how to set up and build.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build ccache pkg-config juce-modules-source fst-dev libfftw3-dev libxcursor-dev
    libxcomposite-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-roboto-unhinted fonts-dejavu-core locales)
screen_packages=(xvfb xauth xdotool)
fuzz_packages=(clang libclang-rt-dev llvm)

artefacts=build/release/src/Orvanta2_artefacts/Release
vst="$artefacts/VST/Orvanta 2.so"
vst3="$artefacts/VST3/Orvanta 2.vst3"
standalone="$artefacts/Standalone/Orvanta 2"

say() { printf '==> %s\n' "$*"; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Under sudo, in a checkout of the person who typed it, only packages are installed as root: the rest runs as that
# person, so that the build folder and the compiler cache stay theirs.
as_owner=()
if ((EUID == 0)) && [[ ${SUDO_USER:-root} != root && $(stat -c %U .) == "$SUDO_USER" ]]; then
    as_owner=(runuser -u "$SUDO_USER" --)
fi

# Installs those of the given Debian packages that are missing.
need() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "installing packages takes root: run this as root, or install sudo"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    need "${build_packages[@]}"
    say "Building $preset in build/$preset"
    [[ -f build/$preset/build.ninja ]] || "${as_owner[@]}" cmake --preset "$preset" --log-level=WARNING
    "${as_owner[@]}" cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Runs a command on a screen of its own that nobody sees.
on_virtual_screen() {
    need "${screen_packages[@]}"
    "${as_owner[@]}" xvfb-run --auto-servernum --server-args='-screen 0 2560x1600x24 -noreset' "$@"
}
