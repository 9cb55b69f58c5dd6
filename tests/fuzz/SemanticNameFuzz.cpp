// The naming rules of semantic names and the clean-up of a typed name,
// checked against a plain model of the rules. Part 1 is the typed text and
// part 2 the name shown when the edit began (both UTF-16).
#include <algorithm>

#include "FuzzSupport.h"
#include "glyphdb/SemanticNames.h"

namespace {

bool IsSeparator(QChar c) { return c == u'.' || c == u'_' || c == u'-'; }

bool IsNameCharacter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
         IsSeparator(c);
}

// The rules written out: only letters, digits and separators; no digit, "_"
// or "-" first; no separator last; no two separators in a row.
bool KeepsTheRules(const QString& name) {
  if (name.isEmpty()) return true;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (!IsNameCharacter(name[i])) return false;
    if (i > 0 && IsSeparator(name[i]) && IsSeparator(name[i - 1])) return false;
  }
  const QChar first = name.front();
  if (first.isDigit() || first == u'_' || first == u'-') return false;
  return !IsSeparator(name.back());
}

// Whether part is what remains of whole after removing some characters.
bool IsSubsequence(const QString& part, const QString& whole) {
  qsizetype at = 0;
  for (const QChar c : whole) {
    if (at < part.size() && part[at] == c) ++at;
  }
  return at == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = Fuzz::Parts(data, size, 2);
  const QString text = Fuzz::Utf16(parts[0]);
  const QString original = Fuzz::Utf16(parts[1]);

  const int broken = SemanticNames::FirstBrokenRule(text);
  FUZZ_CHECK(broken >= -1 && broken < SemanticNames::RulePatterns().size());
  FUZZ_CHECK(SemanticNames::IsValid(text) == (broken < 0));
  FUZZ_CHECK(SemanticNames::IsValid(text) == KeepsTheRules(text));
  FUZZ_CHECK(SemanticNames::CanSave(text, original) ==
             (text != original && KeepsTheRules(text)));

  const QString cleaned = SemanticNames::RemoveUnusable(text);
  FUZZ_CHECK(std::all_of(cleaned.begin(), cleaned.end(), IsNameCharacter));
  FUZZ_CHECK(IsSubsequence(cleaned, text));
  FUZZ_CHECK(SemanticNames::RemoveUnusable(cleaned) == cleaned);
  // Only unusable characters go: every usable one of the text stays.
  FUZZ_CHECK(cleaned.size() == std::count_if(text.begin(), text.end(), IsNameCharacter));
  Fuzz::TakeMessageCount();
  return 0;
}
