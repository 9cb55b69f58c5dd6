#!/usr/bin/python3
"""Makes a local stand-in for the reference font from Harano Aji Mincho.

The application draws every glyph from the font whose PostScript name is
KozMinPr6N-Regular, using the glyph index as the CID. That font is commercial.
Harano Aji Mincho Regular (SIL Open Font License 1.1, from Debian's
texlive-lang-japanese) is a CID-keyed Adobe-Japan1-7 font whose glyph index
equals the CID, so a copy of it can stand in: this tool keeps its first
23,058 glyphs (Adobe-Japan1-6, the glyphs of the reference font), declares
the collection Adobe-Japan1-6, and gives it the reference PostScript name.
The licence reserves the name "Harano Aji" for the original, so the modified
copy is given a family name of its own; its copyright and licence texts are
kept. The copy is for this machine only.

Usage: make_standin_font.py <HaranoAjiMincho-Regular.otf> <output .otf>
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

GLYPH_COUNT = 23058  # Adobe-Japan1-6
PS_NAME = "KozMinPr6N-Regular"
FAMILY = "Varentis Stand-in Mincho"


def cut_to_collection(font):
    options = subset.Options()
    # The kept glyphs are the first ones, so their indices stay as they are.
    # Keep exactly the collection's glyphs: substitutions into the two
    # Adobe-Japan1-7 glyphs must not pull them back in.
    options.layout_closure = False
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.recalc_bounds = False
    options.drop_tables = []
    # BASE holds baseline positions only, no glyph indices: the subsetter does
    # not know it and would drop it, so it is put back unchanged.
    base = font["BASE"] if "BASE" in font else None
    if base is not None:
        del font["BASE"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(gids=range(GLYPH_COUNT))
    subsetter.subset(font)
    if base is not None:
        font["BASE"] = base


def rename(font):
    cff = font["CFF "].cff
    top = cff.topDictIndex[0]
    cff.fontNames = [PS_NAME]
    top.ROS = (top.ROS[0], top.ROS[1], 6)
    top.CIDCount = GLYPH_COUNT
    top.FullName = FAMILY
    top.FamilyName = FAMILY
    names = font["name"]
    version = names.getDebugName(5) or ""
    for record in list(names.names):
        if record.nameID in (1, 4, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    names.setName(FAMILY, 1, 3, 1, 0x409)
    names.setName(FAMILY, 4, 3, 1, 0x409)
    names.setName(FAMILY + ": " + PS_NAME + " " + version.split(";")[0], 3, 3, 1, 0x409)
    names.setName(PS_NAME, 6, 3, 1, 0x409)
    names.setName(FAMILY, 1, 1, 0, 0)
    names.setName(FAMILY, 4, 1, 0, 0)
    names.setName(PS_NAME, 6, 1, 0, 0)
    names.setName("A modified copy of Harano Aji Mincho Regular, cut to Adobe-Japan1-6 and "
                  "renamed to stand in for the reference font on this machine.",
                  10, 3, 1, 0x409)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_standin_font.py <HaranoAjiMincho-Regular.otf> <output .otf>")
    source, target = sys.argv[1], sys.argv[2]
    font = TTFont(source)
    if font["maxp"].numGlyphs < GLYPH_COUNT:
        sys.exit("%s has fewer than %d glyphs" % (source, GLYPH_COUNT))
    cut_to_collection(font)
    if len(font.getGlyphOrder()) != GLYPH_COUNT:
        sys.exit("cutting %s left %d glyphs" % (source, len(font.getGlyphOrder())))
    rename(font)
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    font.save(target + ".part")
    os.replace(target + ".part", target)


if __name__ == "__main__":
    main()
