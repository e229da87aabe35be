#!/bin/sh
# The layers, as includes: core knows no shell, interface or widgets; shell and the companion
# know no interface; a page includes its own folder and the common one, never another page's.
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

for hit in $(includes core 'shell/|ui/|app/|cli/|QtWidgets|QWidget|QApplication' | cut -d: -f1,2); do
    offend "core includes a higher layer: $hit"
done
for folder in shell cli; do
    for hit in $(includes "$folder" 'ui/|app/' | cut -d: -f1,2); do
        offend "$folder includes a higher layer: $hit"
    done
done
for hit in $(includes ui 'app/' | cut -d: -f1,2); do
    offend "ui includes the composition root: $hit"
done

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
