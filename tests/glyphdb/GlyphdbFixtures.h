#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"

// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// A value of a fixture row: text, or NULL.
using Cell = std::optional<QString>;
using CellRow = QList<Cell>;

namespace Fixtures {

// Creates the database file path holding one table made by createSql and
// filled with rows (one ? per column).
void MakeTable(const QString& path, const QString& createSql, const QString& table,
               const QList<CellRow>& rows);

// The glyph table AJ1 with rows of its first eight columns (gsub left NULL).
void MakeAJ1(const QString& path, const QList<CellRow>& rows);

// A glyph row whose columns are all non-NULL: cid and the other seven.
CellRow Glyph(const QString& cid, const QString& name = QString(),
              const QString& glyphs = QString(), const QString& cmap = QString());

// Every row of a table as text lines (NULL shown as "<null>", fields joined
// by "|"), in table order.
QStringList Dump(const QString& path, const QString& table = QStringLiteral("AJ1"));

// The number of rows of AJ1 read through a new connection.
int CountRows(const QString& path);

void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

}  // namespace Fixtures

// A fresh application-support folder and resources folder per test, dialogs
// scripted, the glyph database disconnected before and after.
class GlyphdbTest : public FreshSupportFolder {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString ResourcePath(const QString& name) const;
  QString ScratchPath(const QString& name) const;
  // The template AJ1.sqlite in the resources folder, connected as the working copy.
  void ConnectWorkingCopy(const QList<CellRow>& rows);

  QTemporaryDir resources_;
  QTemporaryDir scratch_;
  ScriptedDialogs dialogs_;
};
