// The List Tool's text work: the generators and their limits, both sorts,
// duplicate removal, the search keys of each kind and reading a file. Part 1
// is a text in the panel (UTF-16); part 2 is the bytes of a file that is read
// and whose text, when it was read, goes through the same tools.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>
#include <optional>

#include "FuzzSupport.h"
#include "panels/ListToolText.h"
#include "shared/ArrayEx.h"
#include "shared/CodePoint.h"
#include "shared/TextFile.h"

namespace {

using namespace ListToolText;

// The texts would make the quadratic and sorting checks slow.
constexpr qsizetype kMaxCheckedLines = 400;

bool IsDigits(QStringView text, int base) {
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(), [base](QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return true;
    return base == 16 && u >= 'A' && u <= 'F';
  });
}

// The number at the start of text; one too large for 64 bits is the largest.
qint64 Leading(QStringView text, int base) {
  constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
  qint64 value = 0;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= '0' && u <= '9') digit = u - '0';
    if (base == 16 && u >= 'A' && u <= 'F') digit = u - 'A' + 10;
    if (base == 16 && u >= 'a' && u <= 'f') digit = u - 'a' + 10;
    if (digit < 0) break;
    if (value > (kLargest - digit) / base) return kLargest;
    value = value * base + digit;
  }
  return value;
}

QStringList OutputLines(const QString& text) {
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// The lines the items give, counted apart from the generator.
qint64 ExpectedLines(const QStringList& items, int base, qint64 limit, bool twoParts) {
  qint64 lines = 0;
  for (const QString& item : items) {
    const QStringList parts = item.split(u'-');
    if (parts.size() == 1) {
      ++lines;
      continue;
    }
    if (twoParts && parts.size() > 2) continue;
    const qint64 first = Leading(parts.first(), base);
    const qint64 last = std::min(Leading(parts.last(), base), limit);
    if (last >= first) lines += last - first + 1;
  }
  return lines;
}

void CheckGenerator(const QString& text, bool cid) {
  const QStringList items = GeneratorItems(text);
  for (const QString& item : items) {
    for (QChar c : {u',', u' ', u'、', u'\n', u'\r', u'–', u'—', u'〜', u'～'}) {
      FUZZ_CHECK(!item.contains(c));
    }
  }
  const int base = cid ? 10 : 16;
  const qint64 limit = cid ? kLastCid : kLastCodePoint;
  const qint64 expected = ExpectedLines(items, base, limit, !cid);
  // Long outputs take the fuzzer's time without reaching new code; only the
  // refusal of too long ones is quick.
  if (expected > 20'000 && expected <= kMaxGeneratedLines) return;
  const Result result =
      cid ? GenerateSerialNumberCID(text) : GenerateSerialNumberCodePoint(text);
  if (expected > kMaxGeneratedLines) {
    FUZZ_CHECK(!result.ok() && result.text.isEmpty());
    return;
  }
  FUZZ_CHECK(result.ok());
  const QStringList lines = OutputLines(result.text);
  FUZZ_CHECK(lines.size() == expected || (expected == 1 && result.text.isEmpty()));
  // Items pass unchanged; ranges give numbers within the limit.
  QStringList plain;
  for (const QString& item : items) {
    if (!item.contains(u'-')) plain.append(item);
  }
  qsizetype nextPlain = 0;
  for (const QString& line : lines) {
    if (nextPlain < plain.size() && line == plain[nextPlain]) {
      ++nextPlain;
      continue;
    }
    FUZZ_CHECK(IsDigits(line, base));
    FUZZ_CHECK(Leading(line, base) <= limit);
    if (cid) FUZZ_CHECK(line.size() == 1 || line[0] != u'0');
    if (!cid) FUZZ_CHECK(line == FormatCodePoint(Leading(line, 16)));
  }
  FUZZ_CHECK(nextPlain == plain.size() || (plain.size() == 1 && plain[0].isEmpty()));
}

QStringList Sorted(QStringList lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

void CheckSorts(const QString& text) {
  const QStringList clean = CleanLines(text);
  for (const QString& line : clean) {
    FUZZ_CHECK(!line.isEmpty() && line == line.trimmed());
    FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
  }
  if (clean.size() > kMaxCheckedLines) return;

  const QStringList byCid = OutputLines(SortCID(text));
  FUZZ_CHECK(Sorted(byCid) == Sorted(clean));
  for (qsizetype i = 1; i < byCid.size(); ++i) {
    FUZZ_CHECK(ArrayEx::FinderCompare(byCid[i - 1], byCid[i]) <= 0);
  }

  // Sorted by the key at each line's start, equal keys in their first order.
  QStringList byKey = CleanLines(text, true);
  std::stable_sort(byKey.begin(), byKey.end(), [](const QString& a, const QString& b) {
    return Leading(a, 16) < Leading(b, 16);
  });
  FUZZ_CHECK(OutputLines(SortCodePoint(text)) == byKey);

  // Duplicate removal gives what removing every later repeat, from the last
  // line back to the second, gives.
  QStringList scan = clean;
  for (qsizetype i = scan.size() - 1; i >= 1; --i) {
    for (qsizetype j = 0; j < i; ++j) {
      if (scan[j].compare(scan[i], Qt::CaseInsensitive) == 0) {
        scan.removeAt(i);
        break;
      }
    }
  }
  FUZZ_CHECK(OutputLines(RemoveDuplicate(text)) == scan);
}

void CheckKeys(const QString& text) {
  for (int kind : {kKindCid, kKindCodePoint, kKindCharacter}) {
    const QStringList keys = SearchKeys(text, kind);
    FUZZ_CHECK(keys.size() <= TextFile::SplitLines(text).size());
    for (const QString& key : keys) {
      switch (kind) {
        case kKindCid:
          FUZZ_CHECK(IsDigits(key, 10) && key.size() <= 5);
          break;
        case kKindCodePoint:
          FUZZ_CHECK(IsDigits(key, 16) && key.size() >= 4 && key.size() <= 5);
          break;
        default:
          FUZZ_CHECK(key.isEmpty() || (IsDigits(key, 16) && key.size() >= 4));
      }
    }
  }
}

void CheckText(const QString& text) {
  CheckGenerator(text, true);
  CheckGenerator(text, false);
  CheckSorts(text);
  CheckKeys(text);
}

// Whether bytes are well-formed UTF-8 (no overlongs, surrogates or values
// above 10FFFF), checked byte by byte.
bool IsUtf8(const QByteArray& bytes) {
  qsizetype i = 0;
  while (i < bytes.size()) {
    const uint8_t b = uint8_t(bytes[i]);
    int more = 0;
    uint32_t value = 0, min = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      more = 1, value = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2, value = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3, value = b & 0x07, min = 0x10000;
    } else {
      return false;
    }
    if (i + more >= bytes.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const uint8_t c = uint8_t(bytes[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      value = (value << 6) | (c & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      return false;
    i += more + 1;
  }
  return true;
}

// The file's text, when it was read.
std::optional<QString> CheckReadFile(const QByteArray& bytes) {
  const QString path = QDir(Fuzz::Setup()).filePath(QStringLiteral("list.txt"));
  {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
  }
  const TextFile::Content content = TextFile::Read(path, TextFile::Utf8::Strict);
  FUZZ_CHECK(content.ok() == IsUtf8(bytes));
  if (!content.ok()) {
    FUZZ_CHECK(content.text.isEmpty());
    return std::nullopt;
  }
  // One byte-order mark at the start goes; everything else is the text.
  const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  FUZZ_CHECK(content.text.toUtf8() == body);

  const QStringList lines = TextFile::SplitLines(content.text);
  QString joined = content.text;
  joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  FUZZ_CHECK(lines.join(u'\n') == joined);
  for (const QString& line : lines) {
    FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));
  }
  const QString shown = FileText(lines);
  FUZZ_CHECK(shown == shown.trimmed());
  FUZZ_CHECK(shown == joined.trimmed());
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = Fuzz::Parts(data, size, 2);
  CheckText(Fuzz::Utf16(parts[0]));
  if (const auto text = CheckReadFile(parts[1])) CheckText(*text);
  Fuzz::TakeMessageCount();
  return 0;
}
