#pragma once

#include <QStringList>

// Finder order: texts compared the way a file manager sorts names. Letters
// compare without regard to case, and runs of decimal digits compare by their
// numeric value (so "9" sorts before "10" and "CID2" before "CID10") however
// long they are. The order depends on no locale.
namespace ArrayEx {

// -1 when a sorts before b, 0 when they sort equal, 1 when a sorts after b.
int FinderCompare(const QString& a, const QString& b);

// The comparator Ascending sorts with; the same as FinderCompare.
int AscendingString(const QString& a, const QString& b);

// Sorts the texts in place in ascending Finder order; texts that sort equal
// keep their order.
void Ascending(QStringList& texts);

}  // namespace ArrayEx
