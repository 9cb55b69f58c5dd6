#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A PNG file read back with libpng, chunk by chunk as the file holds them.
struct PngReadBack {
  bool ok = false;
  QString error;
  int width = 0;
  int height = 0;
  int colorType = -1;
  int bitDepth = 0;
  int interlace = -1;
  bool hasGama = false;
  bool hasIccp = false;
  QByteArray iccName;
  QByteArray iccBytes;  // decompressed
  QImage pixels;        // RGB888

  static PngReadBack FromBytes(const QByteArray& png);
  static PngReadBack FromFile(const QString& path);
};
