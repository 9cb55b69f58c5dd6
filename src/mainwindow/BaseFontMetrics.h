#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The metrics of the reference font, read once at start-up from the output
// of tx and spot. Metric values are in font units; every list is indexed by
// glyph index, which equals the CID in the reference font.
struct BaseFontMetrics {
  QString File;             // the font file
  int FaceIndex = 0;        // the face within File, should it be a collection
  qint64 Ascender = 880;    // fixed by design, never measured
  qint64 Descender = -120;  // fixed by design, never measured
  QList<qint64> Width;      // advance width of each glyph
  QList<qint64> Height;     // advance height of each glyph
  QList<qint64> CID;        // CID of each glyph
  QString PSFontName;       // the drawing looks the font up again by it
  qint64 UPM = 0;           // units per em
  // Vertical origin of each glyph listed in the VORG table; glyphs not listed
  // use the table's default, which is not kept.
  QHash<qint64, qint64> VORG;
};
