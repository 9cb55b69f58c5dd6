#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading a text file that the user chose: UTF-8, any line ends, a failure
// as a value with the system's reason rather than an exception.
namespace TextFile {

enum class Utf8 {
  // Invalid sequences become replacement characters.
  Lenient,
  // Invalid sequences make the file unreadable.
  Strict,
};

struct Content {
  QString text;
  // Empty when the file was read; otherwise why it was not.
  QString error;
  // The file was read but refused by a strict read as not UTF-8.
  bool notUtf8 = false;
  bool ok() const { return error.isEmpty(); }
};

// The whole file as text, without a byte-order mark at its start.
Content Read(const QString& path, Utf8 decoding = Utf8::Lenient);

// The text's lines: CR LF, CR and LF all end a line. A text ending in a line
// end gives an empty last line; the empty text gives one empty line.
QStringList SplitLines(const QString& text);
// The same lines as views of text, which must outlive them.
QList<QStringView> SplitLineViews(QStringView text);

// UTF-8 bytes as text, a leading U+FEFF kept (the bytes are data, not the
// start of a file). valid, when given, tells whether every sequence was valid.
QString DecodeUtf8(const QByteArray& bytes, bool* valid = nullptr);

}  // namespace TextFile
