# Shared by the build scripts: where the tree is and how to configure a build folder.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# PL_JOBS caps parallel compiles (several builds sharing one machine).
jobs="${PL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_BASEDIR="$root"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Every object is built with a precompiled header; without these ccache refuses to cache any.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

# The compiler of every build: clang compiles this code base about three times as fast as g++
# (scripts/setup installs it). PL_CC / PL_CXX choose another.
cc="${PL_CC:-clang-14}"
cxx="${PL_CXX:-clang++-14}"

# configure BUILD_DIR [cmake args...]
configure() {
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    "$@" >/dev/null
}
