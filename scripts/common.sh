# Shared by the scripts: where things are, and one configure-and-build step.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
stage="$build/stage"

# Extra arguments go to the configure step (scripts/run leaves the tests out).
configure_and_build() {
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_INSTALL_PREFIX="$stage" "$@" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

stage_installation() {
  rm -rf "$stage"
  mkdir -p "$stage"
  cmake --install "$build" >/dev/null
}

# The fuzz targets: a clang build of their own beside the main one, holding
# only the targets and the libraries they link; optimised as libFuzzer
# advises, with line tables for the sanitizers' reports.
fuzz_build="$build/fuzz"
configure_and_build_fuzz() {
  cmake -S "$top" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DVORN_FUZZ=ON -DVORN_BUILD_TESTS=OFF "$@" >/dev/null
  cmake --build "$fuzz_build" --parallel "$(nproc)" --target vorn_fuzz_targets
}
