/*
 * Reads a file the user chose and decodes it as UTF-8, with any failure returned in Content.error.
 * Read checks that the path is a regular file, opens it and reads all its bytes, then hands them
 * to DecodeUtf8, which judges validity by a round trip back to bytes. SplitLines builds on
 * SplitLineViews, copying each view into a string of its own.
 */
#include "shared/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "shared/Localization.h"

namespace TextFile {

QString DecodeUtf8(const QByteArray& bytes, bool* valid) {
  QStringDecoder decoder(
      QStringConverter::Utf8,
      QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  QString text = decoder.decode(bytes);
  // The decoder holds back a sequence cut off at the end instead of
  // reporting it: only a text that encodes back to the same bytes was valid.
  const bool ok = !decoder.hasError() && text.toUtf8() == bytes;
  if (!ok) {
    text = QString::fromUtf8(bytes);
    // The strict decode converts a leading BOM into U+FEFF. When the fallback result lacks it, it
    // is put back so that both paths start alike.
    if (bytes.startsWith("\xEF\xBB\xBF") && !text.startsWith(QChar(0xFEFF))) {
      text.prepend(QChar(0xFEFF));
    }
  }
  if (valid != nullptr) *valid = ok;
  return text;
}

Content Read(const QString& path, Utf8 decoding) {
  Content content;
  if (!QFileInfo(path).isFile()) {
    content.error = QStringLiteral("Not a file: ") + path;
    return content;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    content.error = file.errorString();
    return content;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    content.error = file.errorString();
    return content;
  }
  bool valid = true;
  content.text = DecodeUtf8(bytes, &valid);
  if (!valid && decoding == Utf8::Strict) {
    content.text.clear();
    content.error =
        Localization::Lookup("TextFile.kNot_UTF_8_text", "The file is not UTF-8 text.");
    content.notUtf8 = true;
    return content;
  }
  // DecodeUtf8 keeps the BOM as data. It is dropped only here, where the bytes are known to be the
  // start of a file.
  if (content.text.startsWith(QChar(0xFEFF))) content.text.remove(0, 1);
  return content;
}

QList<QStringView> SplitLineViews(QStringView text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\n' && c != u'\r') continue;
    lines.append(text.sliced(start, i - start));
    // Skipping the LF of a CR LF keeps it from ending an extra empty line: "a\r\nb" gives "a" and
    // "b", while "a\n\rb" gives "a", "" and "b".
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  // The rest after the last line end is always appended, so "a\n" gives "a" and "", and "" gives
  // one empty line.
  lines.append(text.sliced(start));
  return lines;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  for (const QStringView line : SplitLineViews(text)) lines.append(line.toString());
  return lines;
}

}  // namespace TextFile
