#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One row of a document window's glyph list: seven texts taken from a glyph
// row, the horizontal and vertical width classes tagged with their order.
struct GlyphListRow {
  static constexpr int kColumnCount = 7;
  enum Column { CID = 0, Sup, HWidth, VWidth, CMap, SemanticName, GlyphsName };

  std::array<QString, kColumnCount> cells;
  std::optional<int> hWidthTag;  // column 2
  std::optional<int> vWidthTag;  // column 3

  // Builds the row from the seven texts, tagging the width cells.
  static GlyphListRow FromCells(const QStringList& sevenTexts);

  std::optional<int> TagOfColumn(int column) const;
};

// The order of a width class: "full" 0, "prop" 1, "1/2" 2, "1/3" 3, "1/4" 4,
// letter case ignored; none for any other text.
std::optional<int> WidthClassTag(const QString& widthClass);

// The glyph list's row comparison: the width columns by their tags, an
// untagged cell after every tagged one; every other column in Finder order.
int CompareGlyphListRows(const GlyphListRow& a, const GlyphListRow& b, int column);

// The rows of a glyph list. Text only: the list keeps no reference to the
// database rows it was filled from. Rows are appended in bulk so that a list
// of the whole collection fills quickly.
class GlyphListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GlyphListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // A stable sort through CompareGlyphListRows; persistent indexes (the
  // view's selection) follow their rows.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  void AppendRow(const GlyphListRow& row);
  void AppendRows(const QList<GlyphListRow>& rows);
  void Clear();

  const GlyphListRow& Row(int row) const { return rows_.at(row); }
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);

  // Heading of a column; the document window rewrites the Glyphs column's.
  void SetHeading(int column, const QString& text);
  QString Heading(int column) const { return headings_.value(column); }

 private:
  QList<GlyphListRow> rows_;
  QStringList headings_;
};
