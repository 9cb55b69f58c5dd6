/*
 * Encodes a picture as PNG. Encode converts the picture to RGB32 and builds the profile keyword.
 * It then makes a Writer, which owns libpng's structures and installs an error handler that copies
 * the message into the Writer's buffer and long-jumps out. Write runs the libpng calls under
 * setjmp, appending the output to a QByteArray through Append. On failure, the partial bytes are
 * dropped and the error holds libpng's message.
 */
#include "mainwindow/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace PngFile {

namespace {

// PNG keywords are limited to 79 bytes.
constexpr int kMaxKeyword = 79;

// Owns a write structure and its information structure.
class Writer {
 public:
  Writer() {
    // failure_ is passed as the error pointer so that the static OnError can find this Writer's
    // buffer.
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure_, OnError, OnWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  ~Writer() {
    // The info structure is destroyed only when it was made.
    if (png_ != nullptr)
      png_destroy_write_struct(&png_, info_ != nullptr ? &info_ : nullptr);
  }
  // Copies are forbidden because two owners would destroy the same structures twice.
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool IsValid() const { return png_ != nullptr && info_ != nullptr; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }
  const char* Failure() const { return failure_; }

 private:
  // The message is truncated to 255 characters and terminated. The handler must not return to
  // libpng, so it jumps back to the setjmp in Write.
  static void OnError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<char*>(png_get_error_ptr(png));
    std::strncpy(failure, message != nullptr ? message : "PNG error",
                 sizeof failure_ - 1);
    failure[sizeof failure_ - 1] = '\0';
    png_longjmp(png, 1);
  }
  // Warnings are ignored.
  static void OnWarning(png_structp, png_const_charp) {}

  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  char failure_[256] = {};
};

void Append(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void Flush(png_structp) {}

// The libpng calls. Only plain values live in this frame, so that a
// longjmp out of libpng skips no destructor.
bool Write(png_structp png, png_infop info, const QImage& xrgb, const char* keyword,
           const QByteArray* profile, QByteArray* out) {
  // setjmp answers nonzero when OnError jumps back after a libpng failure.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  // Output goes to out through Append; Flush has nothing to do for memory.
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(xrgb.width()),
               static_cast<png_uint_32>(xrgb.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (profile != nullptr) {
    png_set_iCCP(png, info, keyword, PNG_COMPRESSION_TYPE_BASE,
                 reinterpret_cast<png_const_bytep>(profile->constData()),
                 static_cast<png_uint_32>(profile->size()));
  }
  png_write_info(png, info);
  // The rows hold 32-bit 0xffRRGGBB words; libpng drops the filler byte.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(png);
  // On little-endian machines, an RGB32 word is stored as the bytes B, G, R, 0xff, so the channels
  // are swapped and the trailing filler dropped. On big-endian machines, it is 0xff, R, G, B, so
  // the leading filler is dropped.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
  png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
  for (int y = 0; y < xrgb.height(); ++y) {
    png_write_row(png, xrgb.constScanLine(y));
  }
  png_write_end(png, nullptr);
  return true;
}

bool IsPrintableLatin1(char16_t c) {
  return (c >= 32 && c <= 126) || (c >= 161 && c <= 255);
}

}  // namespace

QByteArray Keyword(const QString& name) {
  QByteArray keyword;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    // A blank, or any character that is not printable Latin-1, becomes a blank.
    const char byte = IsPrintableLatin1(u) && u != 32 ? static_cast<char>(u) : ' ';
    // Leading blanks and repeated blanks are skipped. For example, "  sRGB  IEC\t61966" becomes
    // "sRGB IEC 61966".
    if (byte == ' ' && (keyword.isEmpty() || keyword.endsWith(' '))) continue;
    if (keyword.size() == kMaxKeyword) break;
    keyword.append(byte);
  }
  while (keyword.endsWith(' ')) keyword.chop(1);
  if (keyword.isEmpty()) keyword = "ICC profile";
  return keyword;
}

Encoded Encode(const QImage& picture, const std::optional<EmbeddedProfile>& profile) {
  Encoded result;
  if (picture.isNull()) {
    result.error = QStringLiteral("The picture is empty.");
    return result;
  }
  const QImage xrgb = picture.convertToFormat(QImage::Format_RGB32);
  // The keyword is kept alive in this frame because Write receives only its constData pointer.
  const QByteArray keyword = profile ? Keyword(profile->name) : QByteArray();
  Writer writer;
  if (!writer.IsValid()) {
    result.error = QStringLiteral("The PNG writer cannot be made.");
    return result;
  }
  if (!Write(writer.png(), writer.info(), xrgb, keyword.constData(),
             profile ? &profile->bytes : nullptr, &result.bytes)) {
    // Bytes written before the failure are discarded so that a failed result never carries a
    // partial file.
    result.bytes.clear();
    result.error = QString::fromLatin1(writer.Failure());
  }
  return result;
}

}  // namespace PngFile
