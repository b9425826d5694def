# shellcheck shell=bash
# What the scripts share. Sourcing it moves to the root of the project.

set -euo pipefail
CDPATH='' cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.."

jobs=$(getconf _NPROCESSORS_ONLN)

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# need [PACKAGE...]: installs what is missing of these Debian packages and of those that every
# build needs. Writes only to standard error.
need() {
  local packages=(g++ make cmake libblas-dev libdragonbox-dev "$@")
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here. This needs the equivalents of: ${packages[*]}"
    return
  fi

  local package missing=()
  for package in "${packages[@]}"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}"
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  "${apt[@]}" update
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
} >&2

# build NAME [CMAKE_OPTION...]: configures and builds in out/NAME. Writes only to standard error.
build() {
  cmake -B "out/$1" "${@:2}"
  cmake --build "out/$1" --parallel "$jobs"
} >&2

# build_and_test NAME [CMAKE_OPTION...]: the same with the tests, which it then runs.
build_and_test() {
  need libgtest-dev libgmock-dev
  build "$@"
  ctest --test-dir "out/$1" --parallel "$jobs" --output-on-failure --no-tests=error
}
