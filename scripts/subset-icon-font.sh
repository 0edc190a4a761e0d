#!/usr/bin/env bash
# Rebuilds the bundled icon font from the full one, keeping only the glyphs the program uses:
# every 0xE000–0xFFFF code point written in src/. Run it after adding an icon; the test
# test_app_icon_font fails until then. Needs pyftsubset (Debian: fonttools).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FULL=$ROOT/assets/fonts/source/MaterialIcons-Regular.ttf
OUT=$ROOT/assets/fonts/MaterialIcons-Regular.ttf
command -v pyftsubset >/dev/null || { echo "pyftsubset not found: apt-get install fonttools" >&2; exit 1; }
CODES=$(grep -rhoE '0x[eEfF][0-9a-fA-F]{3}\b' "$ROOT/src" | tr 'a-f' 'A-F' | sed 's/^0X/U+/' | sort -u)
# Outlines and hinting stay as they are, so the icons draw exactly as from the full font.
pyftsubset "$FULL" --unicodes="$(echo "$CODES" | paste -sd, -)" --output-file="$OUT" \
  --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline
echo "$(echo "$CODES" | wc -l) glyphs, $(stat -c %s "$OUT") bytes: $OUT"
