#!/usr/bin/env bash
# Draws cf.gif, the start page's banner as the program ships it (the banner
# worker stores a newer one below the user's folder when the maker publishes
# one): the program's name on the blue of its icon, 300 x 50 pixels.
# Needs ImageMagick. Run it again after changing the drawing:
#     ./make_banner.sh cf.gif
set -euo pipefail
out="${1:-cf.gif}"
convert -size 300x50 gradient:'#2a5599-#1d3f73' \
  -fill '#1d3f73' -stroke '#eeeeec' -strokewidth 1.5 -draw 'roundrectangle 8,7 44,43 5,5' \
  -stroke none -fill '#fcaf3e' -draw 'circle 30,20 32,20' \
  -fill white -font DejaVu-Sans-Bold -pointsize 22 -annotate +56+27 'Corvane' \
  -fill '#fcaf3e' -font DejaVu-Sans -pointsize 11 -annotate +57+42 'Embedded C, C++ and assembler IDE' \
  -colors 64 "$out"
