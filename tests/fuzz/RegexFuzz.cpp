// The regular-expression helpers. Part 1 is the pattern (UTF-8), part 2 the
// text searched (UTF-16, so lone surrogates occur), part 3 the replacement,
// part 4 the start and the case switch.
#include <QStringDecoder>

#include "FuzzSupport.h"
#include "shared/Regex.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = Fuzz::Parts(data, size, 4);
  const QString pattern = QString::fromUtf8(parts[0]);
  const QString target = Fuzz::Utf16(parts[1]);
  const QString replacement = QString::fromUtf8(parts[2]);
  const int start = parts[3].isEmpty() ? 0 : int(uint8_t(parts[3][0])) - 8;
  const bool caseSensitive = parts[3].size() < 2 || (parts[3][1] & 1);

  const bool matched = Regex::Match(target, pattern, start, caseSensitive);
  const QString found = Regex::MachStr(target, pattern, start, caseSensitive);
  if (!found.isEmpty()) FUZZ_CHECK(matched);
  if (!matched) FUZZ_CHECK(found.isEmpty());
  const QString once = Regex::Replace(target, pattern, replacement, start, caseSensitive);
  const QString all = Regex::ReplaceAll(target, pattern, replacement, caseSensitive);
  (void)once;
  (void)all;
  Fuzz::TakeMessageCount();

  // Every match replaced by itself gives the text back (as UTF-8 can hold
  // it: a lone surrogate becomes U+FFFD), unless the pattern was refused.
  const QString same =
      Regex::ReplaceAll(target, pattern, QStringLiteral("\\0"), caseSensitive);
  if (Fuzz::TakeMessageCount() == 0) {
    QStringDecoder decoder(
        QStringDecoder::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString expected =
        target.isEmpty() || pattern.isEmpty() ? target : decoder(target.toUtf8());
    FUZZ_CHECK(same == expected);
  }
  return 0;
}
