#!/bin/sh
# The layers, as includes: core knows no shell, interface or widgets, and each core layer only the
# layers below it; the program knows no test, benchmark, tool or harness; shell and the companion
# know no interface; inside the interface, style, paint, models and widgets include only what lies
# below them; a page includes its own folder and the common one, never another page's.
# Usage: check-layers.sh SOURCE_DIR
set -u
cd "$1" || exit 2
failed=0

offend() {
    echo "$1" >&2
    failed=1
}

includes() { # folder pattern
    grep -rnE --include='*.h' --include='*.cpp' "^#include [<\"]($2)" "$1"
}

# only FILES... -- ALLOWED: the project includes of FILES must each start with one of ALLOWED's
# alternatives ("core/rules/|core/[A-Za-z]+\.h").
only() {
    label=$1
    allowed=$2
    shift 2
    for hit in $(grep -nE '^#include "(core|ui|shell|cli|app|tests)/' "$@" /dev/null |
        grep -vE "^[^:]+:[0-9]+:#include \"($allowed)" | cut -d: -f1,2); do
        offend "$label includes a layer above or beside it: $hit"
    done
}

for hit in $(includes core 'shell/|ui/|app/|cli/|QtWidgets|QWidget|QApplication' | cut -d: -f1,2); do
    offend "core includes a higher layer: $hit"
done

base='core/[A-Za-z0-9]+\.h'
only 'core (base)' "$base" core/*.h core/*.cpp
only core/rules "$base|core/rules/" core/rules/*
only core/wheels "$base|core/rules/|core/wheels/" core/wheels/*
only core/analysis "$base|core/rules/|core/analysis/" core/analysis/*
only core/plans "$base|core/rules/|core/wheels/|core/analysis/|core/plans/" core/plans/*
only core/csv "$base|core/rules/|core/csv/" core/csv/*
only core/store "$base|core/rules/|core/analysis/|core/plans/|core/csv/|core/store/" core/store/*
for top in sync backup; do
    only "core/$top" "$base|core/rules/|core/analysis/|core/plans/|core/csv/|core/store/|core/$top/" \
        core/$top/*
done

for folder in shell cli; do
    for hit in $(includes "$folder" 'ui/|app/' | cut -d: -f1,2); do
        offend "$folder includes a higher layer: $hit"
    done
done
# What drives the window from outside (tests, benchmarks, tools) is no part of the program.
for folder in app core shell ui cli; do
    for hit in $(includes "$folder" 'harness/|tests/|tools/|bench/' | cut -d: -f1,2); do
        offend "$folder includes a file of the tests, benchmarks or tools: $hit"
    done
done
for hit in $(includes ui 'app/' | cut -d: -f1,2); do
    offend "ui includes the composition root: $hit"
done

only ui/style 'core/|ui/style/' ui/style/*.h ui/style/*.cpp
only ui/paint 'core/|ui/style/|ui/paint/' ui/paint/*.h ui/paint/*.cpp
only ui/models 'core/|ui/style/|ui/paint/|ui/models/' ui/models/*.h ui/models/*.cpp
only ui/widgets 'core/|ui/style/|ui/paint/|ui/models/|ui/widgets/' ui/widgets/*.h ui/widgets/*.cpp

for page in ui/pages/*/; do
    name=$(basename "$page")
    [ "$name" = common ] && continue
    for hit in $(includes "$page" 'ui/pages/' | grep -vE "\"ui/pages/($name|common)/" | cut -d: -f1,2); do
        offend "page $name includes another page's file: $hit"
    done
done
for hit in $(includes ui/pages/common 'ui/pages/' | grep -v '"ui/pages/common/' | cut -d: -f1,2); do
    offend "the common page folder includes a page's file: $hit"
done

exit "$failed"
