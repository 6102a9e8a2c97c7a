#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the desktop entry and AppStream validators on it.
set -euo pipefail
build=$1 scratch=$2
for tool in desktop-file-validate appstreamcli; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch" >/dev/null
desktop-file-validate "$scratch/share/applications/qingsuan.desktop"
appstreamcli validate --no-net --pedantic "$scratch"/share/metainfo/*.metainfo.xml
for size in 16 22 24 32 48 64 128 256; do
    file "$scratch/share/icons/hicolor/${size}x$size/apps/qingsuan.png" | grep -q "PNG image data, $size x $size" \
        || { echo "icon $size: wrong size or missing"; exit 1; }
done
grep -q '<svg' "$scratch/share/icons/hicolor/scalable/apps/qingsuan.svg"
echo "desktop entry, AppStream data and icons are valid"
