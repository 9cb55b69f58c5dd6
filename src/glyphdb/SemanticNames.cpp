/*
 * Checks semantic glyph names against an ordered list of patterns, strips unusable characters from
 * typed text and writes a name into table AJ1. Save works in two phases. First, FindOtherCID
 * checks outside any transaction whether another CID already holds the name. Then the UPDATE runs
 * inside a Sqlite::Transaction, whose destructor rolls back on every early return. Failures come
 * back as SaveResult values built by Failure; nothing here shows alerts.
 */
#include "glyphdb/SemanticNames.h"

#include "glyphdb/Sqlite.h"
#include "shared/Regex.h"

namespace SemanticNames {
namespace {

// Shared by the rule list and RemoveUnusable, so the rejected characters and the stripped
// characters are the same set.
const QString kNotAName = QStringLiteral("[^0-9a-zA-Z._-]+");

// The first other CID whose name is exactly name. False when the query failed.
bool FindOtherCID(Sqlite::Connection& db, const QString& cid, const QString& name,
                  QString* otherCid, QString* error) {
  Sqlite::Statement query(
      db, QStringLiteral("SELECT cid, name FROM AJ1 WHERE name = ?1 AND cid <> ?2"));
  query.BindText(1, name);
  query.BindText(2, cid);
  for (;;) {
    // Rows are stepped until one matches exactly; Done without a match leaves *otherCid untouched,
    // which Save reads as the name being free.
    switch (query.Step()) {
      case Sqlite::StepResult::Row:
        // The column's collation must not make "A" equal "a" here.
        if (query.ColumnText(1) != name) continue;
        *otherCid = query.ColumnText(0);
        return true;
      case Sqlite::StepResult::Done:
        return true;
      case Sqlite::StepResult::Error:
        *error = query.Error();
        return false;
    }
  }
}

// The number of rows the last UPDATE on db changed, or -1 when it cannot be read.
int ChangedRows(Sqlite::Connection& db) {
  // changes() refers to the connection's last finished change, so it must run straight after the
  // UPDATE, before any other write.
  Sqlite::Statement changes(db, QStringLiteral("SELECT changes()"));
  if (changes.Step() != Sqlite::StepResult::Row) return -1;
  return changes.ColumnText(0).toInt();
}

SaveResult Failure(SaveResult::Outcome outcome, const QString& error) {
  SaveResult result;
  result.outcome = outcome;
  result.error = error;
  return result;
}

}  // namespace

const QStringList& RulePatterns() {
  static const QStringList patterns = {
      QStringLiteral("\\s"),        kNotAName,
      QStringLiteral("^[0-9_-]"),   QStringLiteral("[._-]$"),
      QStringLiteral("[._-][._-]"),
  };
  return patterns;
}

int FirstBrokenRule(const QString& name) {
  const QStringList& patterns = RulePatterns();
  for (int i = 0; i < patterns.size(); ++i) {
    // Order decides the index returned: "a b" breaks rule 0 (white space) even though a space also
    // breaks rule 1.
    if (Regex::Match(name, patterns[i], 0, true)) return i;
  }
  return -1;
}

bool IsValid(const QString& name) { return FirstBrokenRule(name) < 0; }

bool CanSave(const QString& text, const QString& original) {
  return text != original && IsValid(text);
}

QString RemoveUnusable(const QString& text) {
  // For example, " 9a b!" becomes "9ab": the text loses its spaces and "!", but the leading digit
  // stays, so rule 2 still rejects it.
  const QString joined = Regex::ReplaceAll(text, QStringLiteral("\\s"), QString(), true);
  return Regex::ReplaceAll(joined, kNotAName, QString(), true);
}

SaveResult Save(Sqlite::Connection& db, const QString& cid, const QString& name) {
  using Outcome = SaveResult::Outcome;
  // Any number of glyphs may be left without a name.
  if (!name.isEmpty()) {
    QString otherCid;
    QString error;
    if (!FindOtherCID(db, cid, name, &otherCid, &error)) {
      return Failure(Outcome::NameCheckFailed, error);
    }
    if (!otherCid.isEmpty()) {
      SaveResult result;
      result.outcome = Outcome::NameInUse;
      result.otherCid = otherCid;
      return result;
    }
  }

  // From here every return leaves this scope, and the destructor rolls back unless Commit
  // succeeded.
  Sqlite::Transaction transaction(db);
  if (!transaction.IsActive())
    return Failure(Outcome::DatabaseError, transaction.Error());
  Sqlite::Statement update(db, QStringLiteral("UPDATE AJ1 SET name = ?1 WHERE cid = ?2"));
  update.BindText(1, name);
  update.BindText(2, cid);
  if (!update.Run()) return Failure(Outcome::DatabaseError, update.Error());
  const int changed = ChangedRows(db);
  // CID 42 with no row gives "no row has the CID 42"; two rows give "2 rows have the CID 42".
  if (changed != 1) {
    // The transaction rolls back as it goes out of scope.
    return Failure(Outcome::DatabaseError,
                   changed == 0
                       ? QStringLiteral("no row has the CID %1").arg(cid)
                       : QStringLiteral("%1 rows have the CID %2").arg(changed).arg(cid));
  }
  // A failed COMMIT is rolled back inside Commit, so the row keeps its old name.
  if (!transaction.Commit()) return Failure(Outcome::DatabaseError, transaction.Error());
  SaveResult result;
  result.outcome = Outcome::Saved;
  return result;
}

}  // namespace SemanticNames
