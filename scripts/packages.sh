# Sourced by the other scripts. `need_packages NAME...` installs the Debian packages that are missing.

GAME_PACKAGES=(g++ cmake ninja-build libncurses-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev tmux ncurses-term)

need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        # There is no telling what another system has, so name the packages until a build has worked.
        [ -x build/release/tolvern ] && [ "$*" = "${GAME_PACKAGES[*]}" ] ||
            echo "This is not a Debian system. Make sure that it has the equivalents of: $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}${as_root:+ (through sudo)}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# `build PRESET` configures once and builds whatever is out of date.
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1"
}
