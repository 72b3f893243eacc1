#!/usr/bin/env bash
# Makes, once, the formatted texts that other programs write from culto.md,
# with those programs' own plain text of each. The results are kept beside
# this script, so the tests never depend on the programs' versions.
# Needs: pandoc, libreoffice-writer-nogui (Debian).
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pandoc -s culto.md -t rtf -o culto-pandoc.rtf
pandoc culto.md -t plain -o culto-pandoc.txt

# LibreOffice writes its RTF from the document pandoc made, and its own plain
# text from that RTF.
pandoc -s culto.md -o "$work/culto.odt"
soffice --headless -env:UserInstallation=file://"$work/perfil" --convert-to rtf --outdir "$work" "$work/culto.odt" >/dev/null
cp "$work/culto.rtf" culto-libreoffice.rtf
soffice --headless -env:UserInstallation=file://"$work/perfil" --convert-to "txt:Text (encoded):UTF8" --outdir "$work" culto-libreoffice.rtf >/dev/null
cp "$work/culto-libreoffice.txt" culto-libreoffice.txt
