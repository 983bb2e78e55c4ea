#!/usr/bin/env bash
# The probes that run after the tests: every test and the random walk again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each libFuzzer target on its seed
# corpus. One clang build folder serves both; it builds only code and tests and takes the
# pictures, sounds and data of the main build folder, which must be built first.
set -euo pipefail
bron=$(cd "$(dirname "$0")/.." && pwd)
hoofd=${TRALALINO_BOUWMAP:-$bron/build}
proef=${TRALALINO_PROEFMAP:-$hoofd-proef}
fuzztijd=${TRALALINO_FUZZTIJD:-60} # seconds per fuzz target

cmake -S "$bron" -B "$proef" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTRALALINO_SANITIZERS=address,undefined -DTRALALINO_FUZZ=ON \
    -DTRALALINO_INHOUD_UIT="$hoofd"
cmake --build "$proef"

# Qt and fontconfig keep caches until exit that the leak checker would count.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$proef" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 900)

for doel in gegevens zoeklijst midi; do
    # What the run finds goes into a scratch folder; the seeds in the repository stay put.
    # A crash leaves its input as fuzz-<target>-crash-* in the check build folder: add it to
    # fuzz/corpus/<target> with the mend.
    werk=$(mktemp -d)
    echo "fuzz_$doel: ${fuzztijd} s"
    status=0
    "$proef/fuzz/fuzz_$doel" -max_total_time="$fuzztijd" -print_final_stats=1 \
        -artifact_prefix="$proef/fuzz-$doel-" "$werk" "$bron/fuzz/corpus/$doel" \
        >"$werk.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|Done |SUMMARY)' "$werk.log" || true
    [ "$status" -eq 0 ] || { tail -n 60 "$werk.log"; exit "$status"; }
    rm -f "$werk.log"
    rm -rf "$werk"
done
