/*
 * Decodes PNG bytes held in memory with libpng: a custom read function serves the bytes, and
 * ReadAll sets a jump point so that any libpng error returns false instead of ending the process.
 * The result records the header fields, whether a gAMA chunk is present, the iCCP profile's name
 * and bytes, and the pixels, but the pixels only for 8-bit RGB images. FromFile adds the
 * file-opening step and keeps Qt's error text when the file cannot be opened.
 */
#include "common/PngReadBack.h"

#include <png.h>

#include <QFile>
#include <csetjmp>
#include <vector>

namespace {

struct Source {
  const QByteArray* bytes;
  qsizetype offset = 0;
};

void ReadFromSource(png_structp png, png_bytep out, size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // A request beyond the buffer calls png_error, which jumps back to the setjmp in ReadAll instead
  // of copying out of range.
  if (source->offset + static_cast<qsizetype>(length) > source->bytes->size()) {
    png_error(png, "read past the end");
  }
  memcpy(out, source->bytes->constData() + source->offset, length);
  source->offset += static_cast<qsizetype>(length);
}

bool ReadAll(png_structp png, png_infop info, Source* source, PngReadBack* r) {
  // setjmp returns non-zero when libpng jumps back after an error; the fields filled in before the
  // error stay in r.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, source, ReadFromSource);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  r->width = static_cast<int>(width);
  r->height = static_cast<int>(height);
  r->bitDepth = depth;
  r->colorType = colour;
  r->interlace = interlace;
  r->hasGama = png_get_valid(png, info, PNG_INFO_gAMA) != 0;
  png_charp name = nullptr;
  int compression = 0;
  png_bytep profile = nullptr;
  png_uint_32 length = 0;
  if (png_get_iCCP(png, info, &name, &compression, &profile, &length) != 0) {
    r->hasIccp = true;
    r->iccName = QByteArray(name);
    r->iccBytes = QByteArray(reinterpret_cast<const char*>(profile), length);
  }
  // For any other colour type or depth the rows are left unread and pixels stays a null image.
  if (colour == PNG_COLOR_TYPE_RGB && depth == 8) {
    r->pixels = QImage(r->width, r->height, QImage::Format_RGB888);
    for (int y = 0; y < r->height; ++y) png_read_row(png, r->pixels.scanLine(y), nullptr);
    png_read_end(png, nullptr);
  }
  return true;
}

}  // namespace

PngReadBack PngReadBack::FromBytes(const QByteArray& bytes) {
  PngReadBack result;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Source source{&bytes};
  result.ok = ReadAll(png, info, &source, &result);
  if (!result.ok) result.error = QStringLiteral("libpng cannot read the file");
  // Frees both structures on success and on failure alike.
  png_destroy_read_struct(&png, &info, nullptr);
  return result;
}

PngReadBack PngReadBack::FromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    PngReadBack result;
    result.error = file.errorString();
    return result;
  }
  return FromBytes(file.readAll());
}
