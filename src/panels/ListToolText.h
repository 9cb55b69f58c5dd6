#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// The text work of the List Tool, without any window: the ranges its
// generators expand, its sorts and duplicate removal, the lines its search
// reads and the tools menu its settings button offers. Kinds are the rows of
// the panel's kind popup.
namespace ListToolText {

inline constexpr int kKindCid = 0;
inline constexpr int kKindCodePoint = 1;
inline constexpr int kKindCharacter = 2;

// A range is cut at these values: no font holds a CID above 65535, and
// Unicode ends at 10FFFF.
inline constexpr qint64 kLastCid = 65535;
inline constexpr qint64 kLastCodePoint = 0x10FFFF;
// A generator refuses a text that would give more lines than this.
inline constexpr qint64 kMaxGeneratedLines = 1'000'000;

// The message of that refusal (key "ListToolText.kToo_many_lines").
QString kToo_many_lines(const QString& lang = {});

// A generator's new text, or the message that tells why the text stays.
struct Result {
  QString text;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// The items of a generator's text: the whole text trimmed, line ends, blanks,
// ideographic commas and commas as separators (a run of them counts once),
// and dashes and wave dashes (with the blanks around them) read as "-".
QStringList GeneratorItems(const QString& text);

// Every item without "-" passes unchanged; "a-b" (first and last part when
// there are more) gives the decimal numbers from a to b, up to kLastCid.
Result GenerateSerialNumberCID(const QString& text);

// Every item without "-" passes unchanged; "a-b" gives the hexadecimal code
// points from a to b, up to kLastCodePoint; an item of more parts gives
// nothing.
Result GenerateSerialNumberCodePoint(const QString& text);

// A code point in upper-case hexadecimal: at least four digits, and every
// digit of a value above FFFFF.
QString FormatCodePoint(qint64 value);

// The lines of a sort or duplicate removal: line ends of every kind, each line
// trimmed (with every "U+" of either case removed first when asked), blank
// lines dropped.
QStringList CleanLines(const QString& text, bool removeUPlus = false);

// Ascending in Finder order (digit runs by value).
QString SortCID(const QString& text);
// Ascending by the hexadecimal number at each line's start (0 when there is
// none); the lines lose their "U+"; lines of equal keys keep their order.
QString SortCodePoint(const QString& text);
// The first of lines equal apart from letter case stays, the others go.
QString RemoveDuplicate(const QString& text);

// The text a file's lines become in the panel: joined by line feeds, trimmed.
QString FileText(const QStringList& lines);

// What a search looks up for one line of the given kind: a CID for kind 0, a
// code point in upper case for kinds 1 and 2. Nothing when the line names
// nothing.
std::optional<QString> LookupKey(QStringView line, int kind);

// The keys of the lines that name something, in line order. The lines are
// those of the whole text trimmed, split at every kind of line end.
QStringList SearchKeys(const QString& text, int kind);

// The tags of the tools menu.
inline constexpr int kTagSeparator = -1;
inline constexpr int kTagGenerate = 0;
inline constexpr int kTagSort = 1;
inline constexpr int kTagRemoveDuplicates = 2;
inline constexpr int kTagReadFile = 3;

struct MenuItem {
  QString caption;
  int tag = kTagSeparator;
  bool enabled = false;
  bool operator==(const MenuItem&) const = default;
};

// The tools menu for a kind and for a text that is or is not empty.
QList<MenuItem> ToolsMenu(int kind, bool hasText);

// Where the tools menu opens on the screen: its top-left corner one point left
// of the button's left edge and one point above its bottom edge. contentOrigin
// is the panel's content area on the screen, button the button's place in it.
QPoint ToolsMenuCorner(const QPoint& contentOrigin, const QRect& button);

}  // namespace ListToolText
