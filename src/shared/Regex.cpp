#include "shared/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "shared/DialogSeam.h"
#include "shared/Localization.h"
#include "shared/TextFile.h"

namespace Regex {
namespace {

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct CompileContextDeleter {
  void operator()(pcre2_compile_context* context) const {
    pcre2_compile_context_free(context);
  }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

QString EngineMessage(int errorCode) {
  PCRE2_UCHAR buffer[256];
  const int length = pcre2_get_error_message(errorCode, buffer, sizeof buffer);
  if (length < 0) return QStringLiteral("error %1").arg(errorCode);
  return QString::fromUtf8(reinterpret_cast<const char*>(buffer), length);
}

void ReportEngineError(const QString& message) {
  DialogSeam::Current().ShowMessage(QStringLiteral("RegEx error: \n") + message);
}

// Compiles the pattern in UTF mode with multi-line anchors; CR, LF and CRLF
// all count as line ends. Reports a rejected pattern and answers null.
Code Compile(const QString& pattern, bool caseSensitive) {
  std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(
      pcre2_compile_context_create(nullptr));
  pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
  uint32_t options = PCRE2_UTF | PCRE2_MULTILINE;
  if (!caseSensitive) options |= PCRE2_CASELESS;
  const QByteArray bytes = pattern.toUtf8();
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  Code code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(bytes.constData()),
                          static_cast<PCRE2_SIZE>(bytes.size()), options, &errorCode,
                          &errorOffset, context.get()));
  if (!code) {
    ReportEngineError(EngineMessage(errorCode) +
                      QStringLiteral(" at offset %1").arg(errorOffset));
  }
  return code;
}

// The byte offset of the first `start` characters of the UTF-8 text; its end
// when it has fewer.
qsizetype ByteOffsetOfCharacter(const QByteArray& utf8, int start) {
  qsizetype offset = 0;
  for (int passed = 0; passed < start && offset < utf8.size(); ++passed) {
    ++offset;
    while (offset < utf8.size() && (static_cast<uchar>(utf8.at(offset)) & 0xC0) == 0x80) {
      ++offset;
    }
  }
  return offset;
}

// One compiled pattern run over one UTF-8 subject.
class Matcher {
 public:
  Matcher(pcre2_code* code, const QByteArray& subject)
      : code_(code),
        subject_(subject),
        data_(pcre2_match_data_create_from_pattern(code, nullptr)) {}

  // Matches from offset; true on a match, false when there is none.
  // A failure of the engine is reported and answers std::nullopt.
  std::optional<bool> Find(qsizetype offset, uint32_t options = 0) {
    // The engine checks the whole subject's UTF-8 on every call unless told
    // not to, which makes a search for every match quadratic. The subject
    // never changes, so the first call checks it and later calls skip the
    // check, except where an offset lands inside a character (after a "\C"
    // match): that call keeps the check, which rejects the offset.
    if (checked_ && IsCharacterStart(offset)) options |= PCRE2_NO_UTF_CHECK;
    const int rc =
        pcre2_match(code_, Subject(), Length(), static_cast<PCRE2_SIZE>(offset), options,
                    data_.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) {
      checked_ = true;
      return false;
    }
    if (rc < 0) {
      ReportEngineError(EngineMessage(rc));
      return std::nullopt;
    }
    checked_ = true;
    return true;
  }

  qsizetype MatchStart() const { return Ovector()[0]; }
  qsizetype MatchEnd() const { return Ovector()[1]; }

  // The text of group n of the last match; empty when unset or absent.
  QByteArray Group(uint32_t n) const {
    QByteArray text;
    AppendGroup(text, n);
    return text;
  }
  // Appends the text of group n of the last match to out.
  void AppendGroup(QByteArray& out, uint32_t n) const {
    if (n >= pcre2_get_ovector_count(data_.get())) return;
    const PCRE2_SIZE begin = Ovector()[2 * n];
    const PCRE2_SIZE end = Ovector()[2 * n + 1];
    if (begin == PCRE2_UNSET || end < begin) return;
    out.append(subject_.constData() + begin, static_cast<qsizetype>(end - begin));
  }

 private:
  PCRE2_SPTR Subject() const {
    return reinterpret_cast<PCRE2_SPTR>(subject_.constData());
  }
  PCRE2_SIZE Length() const { return static_cast<PCRE2_SIZE>(subject_.size()); }
  PCRE2_SIZE* Ovector() const { return pcre2_get_ovector_pointer(data_.get()); }
  bool IsCharacterStart(qsizetype offset) const {
    return offset >= subject_.size() ||
           (static_cast<uchar>(subject_.at(offset)) & 0xC0) != 0x80;
  }

  pcre2_code* code_;
  const QByteArray& subject_;
  MatchData data_;
  // Whether a call has checked the subject's UTF-8 and found it valid.
  bool checked_ = false;
};

// Appends the replacement with "\0" to "\9" replaced by the groups of the
// last match and "\\" by one backslash; any other character stays as written.
void AppendExpanded(QByteArray& out, const QByteArray& replacement,
                    const Matcher& matcher) {
  for (qsizetype i = 0; i < replacement.size(); ++i) {
    const char c = replacement.at(i);
    if (c != '\\' || i + 1 == replacement.size()) {
      out += c;
      continue;
    }
    const char next = replacement.at(i + 1);
    if (next >= '0' && next <= '9') {
      matcher.AppendGroup(out, static_cast<uint32_t>(next - '0'));
      ++i;
    } else if (next == '\\') {
      out += '\\';
      ++i;
    } else {
      out += c;
    }
  }
}

// The length of the character (or CRLF line end) at offset, so that the search
// can step past an empty match without splitting either.
qsizetype StepAt(const QByteArray& utf8, qsizetype offset) {
  if (offset >= utf8.size()) return 1;
  if (utf8.at(offset) == '\r' && offset + 1 < utf8.size() &&
      utf8.at(offset + 1) == '\n') {
    return 2;
  }
  qsizetype step = 1;
  while (offset + step < utf8.size() &&
         (static_cast<uchar>(utf8.at(offset + step)) & 0xC0) == 0x80) {
    ++step;
  }
  return step;
}

bool IsLoneMetacharacter(const QString& pattern) {
  return pattern == QLatin1String("^") || pattern == QLatin1String("$") ||
         pattern.compare(QLatin1String("\\b"), Qt::CaseInsensitive) == 0;
}

// What the search behind Match and MachStr found; nothing after an engine
// error, which has been reported.
struct Search {
  bool found = false;
  QByteArray text;  // the whole match
};

Search FirstMatch(const QString& target, const QString& pattern, int start,
                  bool caseSensitive) {
  const Code code = Compile(pattern, caseSensitive);
  if (!code) return {};
  const QByteArray subject = target.toUtf8();
  Matcher matcher(code.get(), subject);
  const auto found = matcher.Find(ByteOffsetOfCharacter(subject, start));
  if (!found || !*found) return {};
  return {true, matcher.Group(0)};
}

// The replacement behind Replace and ReplaceAll: every match from the byte
// offset on (only the first unless global) replaced; std::nullopt after an
// engine error.
std::optional<QString> Substitute(const QString& target, const QString& pattern,
                                  const QString& replacement, int start,
                                  bool caseSensitive, bool global) {
  const Code code = Compile(pattern, caseSensitive);
  if (!code) return std::nullopt;
  const QByteArray subject = target.toUtf8();
  const QByteArray replacementBytes = replacement.toUtf8();
  Matcher matcher(code.get(), subject);
  QByteArray result;
  result.reserve(subject.size());
  qsizetype copied = 0;  // subject bytes already in result
  qsizetype offset = ByteOffsetOfCharacter(subject, start);
  bool lastWasEmpty = false;
  while (offset <= subject.size()) {
    // After an empty match, look for a non-empty one at the same place first
    // and otherwise step one character on, as Perl does.
    const uint32_t options = lastWasEmpty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    const auto found = matcher.Find(offset, options);
    if (!found) return std::nullopt;
    if (!*found) {
      if (!lastWasEmpty) break;
      offset += StepAt(subject, offset);
      lastWasEmpty = false;
      continue;
    }
    // Appended in place: a temporary per match would dominate a long list.
    const qsizetype matchStart = std::max(matcher.MatchStart(), copied);
    result.append(subject.constData() + copied, matchStart - copied);
    AppendExpanded(result, replacementBytes, matcher);
    copied = matcher.MatchEnd();
    if (!global) break;
    offset = matcher.MatchEnd();
    lastWasEmpty = matcher.MatchStart() == matcher.MatchEnd();
  }
  result.append(subject.constData() + copied, subject.size() - copied);
  return TextFile::DecodeUtf8(result);
}

}  // namespace

QString kAlert_Metacharacters(const QString& lang) {
  return Localization::Lookup("RegExTarvo.kAlert_Metacharacters",
                              "Metacharacters ^ $ \\b cannot be used alone.", lang);
}

bool Match(const QString& target, const QString& pattern, int start, bool caseSensitive) {
  if (target.isEmpty() || pattern.isEmpty()) return false;
  return FirstMatch(target, pattern, start, caseSensitive).found;
}

QString MachStr(const QString& target, const QString& pattern, int start,
                bool caseSensitive) {
  if (target.isEmpty() || pattern.isEmpty()) return QString();
  return TextFile::DecodeUtf8(FirstMatch(target, pattern, start, caseSensitive).text);
}

QString Replace(const QString& target, const QString& pattern, const QString& replacement,
                int start, bool caseSensitive) {
  if (target.isEmpty() || pattern.isEmpty()) return target;
  if (IsLoneMetacharacter(pattern)) {
    DialogSeam::Current().ShowMessage(kAlert_Metacharacters());
    return target;
  }
  return Substitute(target, pattern, replacement, start, caseSensitive, false)
      .value_or(QString());
}

QString ReplaceAll(const QString& target, const QString& pattern,
                   const QString& replacement, bool caseSensitive) {
  if (target.isEmpty() || pattern.isEmpty()) return target;
  if (IsLoneMetacharacter(pattern)) {
    DialogSeam::Current().ShowMessage(kAlert_Metacharacters());
    return target;
  }
  return Substitute(target, pattern, replacement, 0, caseSensitive, true)
      .value_or(QString());
}

}  // namespace Regex
