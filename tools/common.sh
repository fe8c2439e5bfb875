# What ./play, ./check and the other tools share. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

say() { printf '%s\n' "$*" >&2; }

die() {
    say "$*"
    exit 1
}

# Prints "package reason" for each package of the given groups that is not installed.
missing_packages() {
    local installed package group reason
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' 2>/dev/null || true)
    while read -r package group reason; do
        [[ $package != \#* && -n $group && " $* " == *" $group "* ]] || continue
        grep -qxF "installed $package" <<<"$installed" || printf '  %-35s %s\n' "$package" "$reason"
    done <"$root/packages.txt"
}

is_debian_12() {
    [[ -r /etc/os-release ]] && (source /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

# Installs what is missing from the given groups of packages.txt.
install_packages() {
    [[ -z ${CORVANE_SKIP_PACKAGES:-} ]] || return 0
    local missing names as_root=()
    missing=$(missing_packages "$@")
    [[ -n $missing ]] || return 0

    say "Space Corvane needs these packages:"
    say "$missing"
    is_debian_12 || die "This is not Debian 12. Install their equivalents, then run again with CORVANE_SKIP_PACKAGES=1."
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "There is no sudo here. Install them as root, then run again."
        say "Installing them takes root rights, so apt-get runs through sudo."
        as_root=(sudo)
    fi

    mapfile -t names < <(awk '{print $1}' <<<"$missing")
    "${as_root[@]}" apt-get update -q >&2 || say "The package lists could not be refreshed; trying the ones at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${names[@]}" >&2 ||
        die "The packages could not be installed."
}

# build PRESET TARGET...
# It reports on stderr, and a second copy waits its turn.
build() {
    local preset=$1 folder=$root/build/$1
    shift
    mkdir -p "$folder"
    (
        cd "$root"
        flock 9
        # A build folder that came along when the checkout was moved or copied still points at the old place.
        if [[ ! -f $folder/build.ninja || ! $(configured_source "$folder") -ef $root ]]; then
            cmake --preset "$preset" --fresh --log-level=WARNING || exit
        fi
        cmake --build "$folder" --parallel "$jobs" --target "$@"
    ) 9>"$folder/.lock" >&2
}

configured_source() { sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt"; }
