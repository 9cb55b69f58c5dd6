#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

// The rows of a list box: text cells, an optional tag per cell, heading texts
// and column alignments. Rows are appended in bulk so that tens of thousands
// of them fill at once. Sorting asks a comparison of two rows by their index.
class ListBoxModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // -1, 0 or 1 as the first row sorts before, with or after the second in
  // the column.
  using RowComparison = std::function<int(int row1, int row2, int column)>;

  explicit ListBoxModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  void sort(int column, Qt::SortOrder order) override;

  void SetColumnCount(int count);
  void SetHeaderAt(int column, const QString& text);
  QString HeaderAt(int column) const;
  void SetColumnAlignment(int column, Qt::Alignment alignment);

  // Missing cells are empty; cells beyond the column count are dropped.
  void AddRow(const QStringList& cells);
  void AddRows(const QList<QStringList>& rows);
  // The same with one tag per row (rowTags has one entry per row) and,
  // optionally, the cell tags of each row (an empty list for a row without
  // any; rows with the same tags may share one list). A row's tags travel
  // with it when the rows are sorted.
  void AddRows(const QList<QStringList>& rows, const QList<QVariant>& rowTags,
               const QList<QList<QVariant>>& cellTags = {});
  void RemoveAllRows();

  QString CellTextAt(int row, int column) const;
  void SetCellTextAt(int row, int column, const QString& text);
  // An invalid QVariant when the cell carries no tag.
  QVariant CellTagAt(int row, int column) const;
  void SetCellTagAt(int row, int column, const QVariant& tag);
  // An invalid QVariant when the row carries no tag.
  QVariant RowTagAt(int row) const;

  void SetRowComparison(RowComparison comparison);

  // The texts of rows that keep none of their own: asked with the row's tag
  // and a column whenever a cell of such a row is read.
  using CellSource = std::function<QString(const QVariant& rowTag, int column)>;
  void SetCellSource(CellSource source);
  // Appends rows whose texts come from the cell source (set first), one per
  // row tag, with their cell tags as AddRows takes them. Writing a cell of
  // such a row gives the row texts of its own.
  void AddSourcedRows(const QList<QVariant>& rowTags,
                      const QList<QList<QVariant>>& cellTags = {});

 private:
  struct Row {
    QStringList cells;  // empty while the cell source gives the texts
    bool sourced = false;
    QList<QVariant> tags;  // empty until a cell is tagged
    QVariant rowTag;
  };
  bool Valid(int row, int column) const;
  QString TextOf(const Row& row, int column) const;
  void AppendRows(qsizetype count, const QList<QStringList>* cells,
                  const QList<QVariant>& rowTags, const QList<QList<QVariant>>& cellTags);

  QList<Row> rows_;
  QStringList headers_;
  QList<Qt::Alignment> alignments_;
  RowComparison comparison_;
  CellSource source_;
};
