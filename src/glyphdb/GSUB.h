#pragma once

#include <QString>
#include <QStringList>

namespace Sqlite {
class Connection;
}

// The GSUB database: per CID the substitutions that produce the glyph (gsub)
// and the CIDs linked to it (cidfind, each CID between colons: ":12:345:").
namespace GSUB {

// The read-only connection to "GSUB.sqlite" in the resources folder.
Sqlite::Connection& DB();

// Opens the database; false (after a Quit alert) when it is missing or broken.
// The finds of linked CIDs use the database's link table GSUBFind(src, cid,
// gsubrow) when it has one, else an index built here from cidfind.
bool Connect();

// The gsub text of a CID's row, or "".
QString FindGUBWithCID(const QString& cid);

// The cidfind text of a CID's row, or "".
QString FindCIDFINDWithCID(const QString& cid);

// The cid of every row whose cidfind holds ":" cid ":", in table order. The
// argument is a LIKE pattern piece: "_" and "%" in it are wildcards.
QStringList FindALLCIDInGSUBWithCID(const QString& cid);

// The cid of every row whose gsub holds "(" text ")", in table order; letters
// match regardless of case, and "_" and "%" in text are wildcards.
QStringList FindCIDWithGSUB(const QString& text);

// The CIDs that stand between two colons in a cidfind text, each once, in
// order: exactly those that the cidfind LIKE pattern finds in it.
QStringList LinkedCIDs(const QString& cidfind);

}  // namespace GSUB
