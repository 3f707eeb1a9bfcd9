# What the scripts share. Source it; it leaves the working directory alone.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the given Debian packages that are missing.
need() {
    local missing=() package sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...] says nothing unless it fails.
build() {
    local preset=$1 log
    shift
    need g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
    [ -f "$root/build/$preset/build.ninja" ] || echo "Building $preset" >&2
    mkdir -p "$root/build"
    log=$(cd "$root" && exec 2>&1 9>"build/$preset.lock" && flock 9 && cmake --preset "$preset" &&
        cmake --build --preset "$preset" ${1:+--target "$@"} -- --quiet) || {
        echo "$log" >&2
        return 1
    }
}
