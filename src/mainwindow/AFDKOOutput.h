#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// Readers of the text that tx and spot print for a font. Each takes one
// tool's whole standard output and reads only what the base-font record
// needs; a value the text does not hold reads as 0.
namespace AFDKOOutput {

// tx -4: the first line is a heading; every later line is one glyph index,
// in order, whose CID is the first run of digits directly after "{".
QList<qint64> ParseCIDList(const QByteArray& output);

// Which of spot's two metrics tables an output holds.
enum class Direction { Horizontal, Vertical };

// spot -t hmtx (advance widths) or spot -t vmtx (advance heights): one
// value per long metric, then the last long advance once for each entry of
// the side-bearing list that follows. The list is empty when the table has a
// long metric for every glyph.
QList<qint64> ParseAdvances(const QByteArray& output, Direction direction);

// spot -t head: the units per em.
qint64 ParseUnitsPerEm(const QByteArray& output);

// spot -t VORG: the vertical origin of every glyph listed on a line that
// begins with a backslash and the glyph's number; a later line for the same
// glyph wins. The table's default origin is not kept.
QHash<qint64, qint64> ParseVerticalOrigins(const QByteArray& output);

}  // namespace AFDKOOutput
