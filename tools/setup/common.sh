# What run.sh, test.sh and .ci/run share. They source it with the project's folder in $root.

# Installs those packages of the given jobs (see packages.txt) that are missing. With none missing it needs no network.
install_packages() {
    local job package missing=() sudo=()
    for job in "$@"; do
        for package in $(sed -n "s/^$job //p" "$root/tools/setup/packages.txt"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That needs sudo, or root." >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# As many compilers as there are processors, unless the memory cannot give each of them a gigabyte.
job_count() {
    local processors gigabytes
    processors=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((processors < gigabytes ? processors : gigabytes))}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" --parallel "$(job_count)" ${1:+--target "$@"}
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(job_count)" --output-on-failure --no-tests=error --timeout 600 "${@:2}"
}
