#!/usr/bin/python3
"""Writes the stand-in reference font that the tests draw and measure.

The application finds its reference font by the PostScript name
KozMinPr6N-Regular and uses the glyph index as the CID. This font has that
name and is dense like the real one: a CID-keyed CFF OpenType font of the
Adobe-Japan1-6 collection with 23,058 glyphs, glyph index = CID. Only a few
dozen CIDs carry outlines; the others are empty. Its metrics are made so that
the AFDKO tools print every form the application reads: hmtx and vmtx with
long metrics followed by a tail of side bearings, and a VORG table with a few
entries, one of them negative.

Usage: make_test_font.py <output folder>
Writes <folder>/KozMinPr6N-Regular-Test.otf and <folder>/fonts.conf, a
fontconfig configuration that names only that folder.
"""

import os
import sys

from fontTools.cffLib import FDArrayIndex, FDSelect, FontDict
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import newTable

GLYPH_COUNT = 23058  # Adobe-Japan1-6
PS_NAME = "KozMinPr6N-Regular"
FONT_FILE = "KozMinPr6N-Regular-Test.otf"
ASCENDER, DESCENDER = 880, -120
DEFAULT_VERT_ORIGIN = 880

# CIDs with outlines: Latin (proportional, half-width), kana (horizontal and
# vertical forms), the ideographic comma and its vertical form, kanji (among
# them the first JIS X 0208 kanji, 1125, and 13698 with an ideographic
# variation sequence), pre-rotated and proportional vertical glyphs.
OUTLINED = [1, 2, 17, 34, 66, 231, 247, 264, 326, 633, 634, 635, 643, 651, 652,
            842, 843, 844, 845, 846, 932, 933, 1125, 1126, 1127, 1200, 3000,
            4301, 7887, 7888, 7918, 7958, 8720, 8737, 9084, 9444, 12273, 12456,
            13697, 13698, 13699, 15449, 15976, 16000, 20000, 23057]

# Vertical origins that differ from the default, one below the baseline.
VERT_ORIGINS = {843: 890, 1125: 900, 7887: 870, 8720: 860, 15976: -50}

CMAP = {0x0020: 1, 0x0021: 2, 0x3001: 634, 0x3042: 843, 0x3044: 845,
        0x4E9C: 1125, 0x5516: 1126, 0x3402: 13698}


def glyph_name(cid):
    return ".notdef" if cid == 0 else "cid%05d" % cid


def advance_width(cid):
    if 1 <= cid <= 230:  # proportional Latin
        return 200 + (cid * 37) % 500
    if 231 <= cid <= 632:  # half-width
        return 500
    return 1000


def advance_height(cid):
    if 8720 <= cid <= 8949:  # pre-rotated proportional Latin
        return advance_width(cid - 8719)
    if 15976 <= cid <= 16192:  # proportional vertical kana
        return 700 + cid % 200
    return 1000


def draw(pen, cid, width):
    """A frame with a bar whose place depends on the CID, so that glyphs differ."""
    left, right = 40, max(width - 40, 120)
    bottom, top = -80, 800
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()
    inset = 40
    pen.moveTo((left + inset, bottom + inset))
    pen.lineTo((right - inset, bottom + inset))
    pen.lineTo((right - inset, top - inset))
    pen.lineTo((left + inset, top - inset))
    pen.closePath()
    y = bottom + inset + 40 + (cid * 53) % (top - bottom - 2 * inset - 120)
    pen.moveTo((left + inset, y))
    pen.lineTo((right - inset, y))
    pen.lineTo((right - inset, y + 40))
    pen.lineTo((left + inset, y + 40))
    pen.closePath()


def build_font():
    order = [glyph_name(cid) for cid in range(GLYPH_COUNT)]
    builder = FontBuilder(1000, isTTF=False)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({code: glyph_name(cid) for code, cid in CMAP.items()})

    outlined = set(OUTLINED) | {0}
    charstrings, hmetrics, vmetrics = {}, {}, {}
    for cid, name in enumerate(order):
        width, height = advance_width(cid), advance_height(cid)
        pen = T2CharStringPen(width, None)
        if cid in outlined:
            draw(pen, cid, width)
        charstrings[name] = pen.getCharString()
        bounds = BoundsPen(None)
        if cid in outlined:
            draw(bounds, cid, width)
        x_min, _, _, y_max = bounds.bounds or (0, 0, 0, 0)
        origin = VERT_ORIGINS.get(cid, DEFAULT_VERT_ORIGIN)
        hmetrics[name] = (width, x_min)
        vmetrics[name] = (height, origin - y_max if bounds.bounds else 0)

    builder.setupCFF(PS_NAME, {"FullName": "Varentis Test Mincho"}, charstrings,
                     {"BlueValues": [-120, -120, 880, 880], "StdHW": 40, "StdVW": 40})
    make_cid_keyed(builder.font["CFF "].cff)
    builder.setupHorizontalMetrics(hmetrics)
    builder.setupHorizontalHeader(ascent=ASCENDER, descent=DESCENDER)
    builder.setupVerticalMetrics(vmetrics)
    builder.setupVerticalHeader(ascent=500, descent=-500)
    builder.setupNameTable({
        "familyName": "Varentis Test Mincho",
        "styleName": "Regular",
        "uniqueFontIdentifier": "Varentis:TestMincho:" + PS_NAME,
        "fullName": "Varentis Test Mincho",
        "psName": PS_NAME,
        "version": "Version 1.000",
    })
    builder.setupOS2(sTypoAscender=ASCENDER, sTypoDescender=DESCENDER,
                     usWinAscent=ASCENDER, usWinDescent=-DESCENDER)
    builder.setupPost(keepGlyphNames=False)

    vorg = newTable("VORG")
    vorg.majorVersion, vorg.minorVersion = 1, 0
    vorg.defaultVertOriginY = DEFAULT_VERT_ORIGIN
    vorg.VOriginRecords = {glyph_name(cid): y for cid, y in VERT_ORIGINS.items()}
    builder.font["VORG"] = vorg
    return builder.font


def make_cid_keyed(cff):
    """Turns the name-keyed CFF that FontBuilder makes into a CID-keyed one:
    ROS Adobe-Japan1-6, the Private dict moved into the one FontDict of an
    FDArray, and an FDSelect that puts every glyph in that FontDict."""
    top = cff.topDictIndex[0]
    fd_array = FDArrayIndex()
    fd_array.strings = None
    fd_array.GlobalSubrs = top.GlobalSubrs
    top.GlobalSubrs.fdArray = fd_array
    charstrings = top.CharStrings
    if charstrings.charStringsAreIndexed:
        charstrings.charStringsIndex.fdArray = fd_array
    else:
        charstrings.fdArray = fd_array

    font_dict = FontDict()
    font_dict.setCFF2(False)
    font_dict.FontName = PS_NAME + "-Generic"
    font_dict.Private = top.Private
    fd_array.append(font_dict)
    top.FDArray = fd_array

    fd_select = FDSelect(None, GLYPH_COUNT, 3)
    fd_select.gidArray = [0] * GLYPH_COUNT
    top.FDSelect = fd_select
    charstrings.fdSelect = fd_select

    top.ROS = ("Adobe", "Japan1", 6)
    top.CIDFontVersion = 1.0
    top.CIDCount = GLYPH_COUNT
    for key in ("Private", "Encoding"):
        top.rawDict.pop(key, None)
        if hasattr(top, key):
            delattr(top, key)


def write_fontconfig(folder):
    conf = os.path.join(folder, "fonts.conf")
    with open(conf + ".part", "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0"?>\n'
                  '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                  '<!-- Only the test font: tests never see the fonts of the machine. -->\n'
                  "<fontconfig>\n"
                  "  <dir>%s</dir>\n"
                  "  <cachedir>%s</cachedir>\n"
                  "</fontconfig>\n" % (folder, os.path.join(folder, "cache")))
    os.replace(conf + ".part", conf)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_test_font.py <output folder>")
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, FONT_FILE)
    build_font().save(path + ".part")
    os.replace(path + ".part", path)
    write_fontconfig(folder)


if __name__ == "__main__":
    main()
