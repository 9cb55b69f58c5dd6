#pragma once

#include <QString>
#include <QStringList>

namespace Sqlite {
class Connection;
}

// Semantic names of the glyph table: the naming rules, the clean-up of a
// typed name and the one place where a name is written into AJ1.
namespace SemanticNames {

// The naming rules, tested in this order; the first pattern that matches
// anywhere in a name rejects it: white space (line breaks included), a
// character other than ASCII letters, digits, ".", "_" and "-", a leading
// digit, "_" or "-", a trailing separator, two separators in a row. The empty
// text breaks none of them.
const QStringList& RulePatterns();

// The index in RulePatterns() of the first rule that name breaks, or -1.
int FirstBrokenRule(const QString& name);

// Whether name keeps every naming rule.
bool IsValid(const QString& name);

// Whether an edited name may be saved: it differs from the name shown when
// the edit began (letter case counting) and keeps the naming rules.
bool CanSave(const QString& text, const QString& original);

// The text without white space and without the characters a name may not
// hold. Only characters go: a leading digit or separator, a trailing
// separator and doubled separators stay.
QString RemoveUnusable(const QString& text);

struct SaveResult {
  enum class Outcome {
    Saved,            // the row of the CID holds the name now
    NameInUse,        // otherCid already has the name; nothing written
    NameCheckFailed,  // the name could not be looked up; nothing written
    DatabaseError,    // the update failed or did not hit exactly one row; nothing written
  };
  Outcome outcome = Outcome::DatabaseError;
  QString otherCid;  // NameInUse: the first other CID with the name
  QString error;     // NameCheckFailed, DatabaseError: the reason
};

// Writes name as the semantic name of cid in the table AJ1 on db. A name
// other than "" is first looked up among the other CIDs (letter case
// counting); a CID whose row already holds the name does not count against
// itself. The update is one bound statement in a transaction that is kept
// only when it changed exactly one row.
SaveResult Save(Sqlite::Connection& db, const QString& cid, const QString& name);

}  // namespace SemanticNames
