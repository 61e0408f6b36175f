# What the scripts share: installing the packages that are missing, and building.

caller_directory=$PWD
# JOBS limits how many compilers and tests run at once; all the cores by default.
jobs=${JOBS:-$(nproc)}
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build ccache mold qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libboost-dev
    libcereal-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
test_packages=(xvfb xauth xdotool imagemagick locales gerbv hp2xx python3-ezdxf poppler-utils)

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [ "$preset" = default ] || folder=build-$preset
    install_packages "${build_packages[@]}"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    ninja -C "$folder" -j "$jobs" "$@"
}
