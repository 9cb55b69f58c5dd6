#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// PNG encoding with libpng: 8-bit RGB, not interlaced, the library's default
// filter and compression, no gamma chunk; optionally an embedded ICC profile.
namespace PngFile {

struct EmbeddedProfile {
  QString name;      // made a valid keyword by Keyword()
  QByteArray bytes;  // the ICC profile as it is
};

struct Encoded {
  QByteArray bytes;  // the whole PNG file
  QString error;     // libpng's reason when it failed
  bool ok() const { return error.isEmpty(); }
};

// The picture's pixels (any format; transparency is dropped) as a PNG file.
// A picture in QImage::Format_RGB32 is encoded as it is, without a copy.
Encoded Encode(const QImage& picture, const std::optional<EmbeddedProfile>& profile);

// A profile name as a PNG keyword: 1 to 79 Latin-1 printable characters
// without leading, trailing or double blanks. A character outside that set
// becomes a blank; runs of blanks become one; a name left empty becomes
// "ICC profile".
QByteArray Keyword(const QString& name);

}  // namespace PngFile
