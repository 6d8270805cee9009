# Helpers shared by the project's scripts; source it from the repository root.

step() { printf '\n==> %s\n' "$*"; }

# Installs the Debian packages that are not installed yet.
ensure_debian_packages() {
    local wanted=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            wanted+=("$package")
    done
    ((${#wanted[@]})) || return 0
    step "Installing Debian packages: ${wanted[*]}"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${wanted[@]}"
}

# Prints the path of a CPython <major.minor> interpreter: the newest patch
# level under ~/.pyenv/versions, else pythonX.Y on PATH (pyenv shims excluded,
# they may stand for a version that is not installed).
find_python() {
    local version=$1 candidate
    candidate=$(ls -d "$HOME"/.pyenv/versions/"$version".*/bin/python"$version" 2>/dev/null |
        grep -E "/$version\.[0-9]+/bin/" | sort -V | tail -n 1 || true)
    if [[ -n "$candidate" && -x "$candidate" ]]; then
        echo "$candidate"
        return 0
    fi
    candidate=$(type -P -a "python$version" 2>/dev/null | grep -v '/\.pyenv/shims/' | head -n 1 || true)
    [[ -n "$candidate" ]] || return 1
    echo "$candidate"
}

# Creates .venv/<version> with the build and test tools, once; prints its path.
ensure_venv() {
    local version=$1 python=$2 venv=.venv/$1
    local stamp=$venv/.tools-installed
    local tools=("pybind11>=3.0,<3.1" "scikit-build-core>=0.10" "pytest" "cmake>=3.18" "ninja")
    if [[ ! -f "$stamp" || "$(cat "$stamp")" != "${tools[*]}" ]]; then
        step "Preparing $venv" >&2
        "$python" -m venv "$venv" >&2
        "$venv/bin/python" -m pip install -q --upgrade pip >&2
        "$venv/bin/python" -m pip install -q "${tools[@]}" >&2
        echo "${tools[*]}" >"$stamp"
    fi
    echo "$venv"
}

# Builds and installs the modules into the interpreter's virtual environment,
# reusing build/py<version> between runs.
build_modules() {
    local version=$1 venv=$2
    PATH="$PWD/$venv/bin:$PATH" "$venv/bin/python" -m pip install -q --no-build-isolation --no-deps \
        -C build-dir="build/py$version" -C cmake.define.WARNINGS_AS_ERRORS=ON .
}

# Runs a CTest tree with the given ctest program (the one of the virtual
# environment that built the tree); prints the summary, or the whole log when
# a test fails.
run_ctest() {
    local ctest=$1 tree=$2 log=$2/ctest.log
    if ! "$ctest" --test-dir "$tree" --output-on-failure -j "${CMAKE_BUILD_PARALLEL_LEVEL:-2}" >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
    tail -n 3 "$log"
}
