#!/bin/bash
# Writes the measured figures of the Windows verbs (build-windows/figures.txt, which the verbs and
# startup.sh keep) and the counts of tests/windows/wine-known-failures.txt into the README's and
# docs/windows.md's blocks between <!-- windows-figures --> and <!-- /windows-figures -->.
# Usage: docs-figures.sh   (after the verbs have run on this machine)
set -euo pipefail
. "$(dirname "$0")/env.sh"
[ -f "$FIGURES" ] || { echo "docs-figures.sh: no $FIGURES yet: run the Windows verbs first" >&2; exit 1; }
value() { awk -v k="$1" '$1 == k { print $2 }' "$FIGURES"; }
minutes() { [ -n "$1" ] && awk -v s="$1" 'BEGIN { printf "%d min %02d s", s / 60, s % 60 }' || echo "not measured"; }
known=$SRC_DIR/tests/windows/wine-known-failures.txt
# "27 × a TLS handshake with the test server: …; 2 × …": the listed tests grouped by the part
# that cannot run.
reasons=$(sed -e 's/#.*//' "$known" | awk 'NF { $1 = ""; sub(/^ +/, ""); n[$0]++ } END { for (r in n) printf "%d × %s\n", n[r], r }' |
    sort -rn | paste -sd ';' | sed 's/;/; /g')

table=$(
    echo "| Phase (as measured here, $(nproc) cores) | Figure |"
    echo "|---|---|"
    echo "| Qt and the libraries into the cache, once per machine | $(minutes "$(value qt-cache.seconds)") at $(value qt-cache.jobs) compilers |"
    echo "| the project: program, CLI, test programs, screenshot tool | $(value project.steps) build steps in $(minutes "$(value project.seconds)") at $(value project.jobs) compilers |"
    echo "| \`./dev windows-test\` | $(value tests.run) tests run, $(value tests.failed) failed ($(value tests.skipped) of them skipped by the test itself), $(value tests.listed) listed as known failures and not run; $(minutes "$(value tests.seconds)") at $(value tests.jobs) at a time |"
    echo "| \`./dev windows-screenshots\` | $(value screenshots.count) pictures in $(minutes "$(value screenshots.seconds)") |"
    echo "| \`./dev windows-package\` | the installer in $(minutes "$(value installer.seconds)"), its check in $(minutes "$(value installer-check.seconds)") |"
    if [ -n "$(value startup.runs)" ]; then
        echo "| \`./dev windows-startup\`: start-up to the mapped window, median of $(value startup.runs), the Wine server running | vardelo.exe $(value startup.program.up) s; the least Qt Widgets program $(value startup.floor.up) s |"
        echo "| the same with no Wine server (each start starts one) | vardelo.exe $(value startup.program.down) s; the least Qt Widgets program $(value startup.floor.down) s |"
    fi
    echo
    echo "\`JOBS=n\` (default: every core) limits the compilers of Qt's build and of the project alike; the tests under Wine run at most $WINE_TEST_JOBS_CAP at a time (\`WINE_TEST_JOBS_CAP\` in \`tools/windows/env.sh\`)."
    echo
    echo "Listed in \`tests/windows/wine-known-failures.txt\`: $reasons."
)
for doc in README.md docs/windows.md; do
    python3 - "$SRC_DIR/$doc" "$table" <<'PY'
import re, sys
path, block = sys.argv[1], sys.argv[2]
text = open(path, encoding='utf-8').read()
new, count = re.subn(r'(<!-- windows-figures -->\n)(?:.*?\n)?(<!-- /windows-figures -->)',
                     lambda m: m.group(1) + block + '\n' + m.group(2), text, flags=re.S)
if count != 1:
    sys.exit(f'docs-figures.sh: no windows-figures block in {path}')
open(path, 'w', encoding='utf-8').write(new)
PY
done
echo "figures written into README.md and docs/windows.md"
