#!/usr/bin/env bash
# Brings translations/<folder>_en.ts up to date with the texts of src/<folder>, for every folder with texts to
# translate; then fill in the new (unfinished) English entries, with Qt Linguist or by hand. CMake compiles every
# translations/*_en.ts into the program by itself.
#
# How a text goes through the translation system:
# - The text stays exactly the Arabic it is: the Arabic is the source, English the translation.
# - In a Q_OBJECT class: tr("…").
# - Elsewhere: QCoreApplication::translate("<Context>", "…"), the context named after the class or file.
# - A table of texts: QT_TRANSLATE_NOOP("<Context>", "…") in the table, QCoreApplication::translate() where a
#   text is shown.
# - The remembrances and the groups' contents are the user's and stay Arabic; so does the command line's output.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for folder in src/*/; do
  name=$(basename "$folder")
  ts=translations/${name}_en.ts
  if [ ! -e "$ts" ] && ! grep -rqE '\btr\(|QCoreApplication::translate\(|QT_TRANSLATE_NOOP' "$folder"; then
    continue
  fi
  "$lupdate" -silent -I src -locations none -no-obsolete -source-language ar -target-language en "$folder" -ts "$ts"
done
