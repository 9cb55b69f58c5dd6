#include "shared/ListBox.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/Appearance.h"
#include "shared/ArrayEx.h"
#include "shared/General.h"
#include "shared/ListBoxLook.h"

namespace {

// Paints the alternating row backgrounds; a selected row is left to the
// style, which draws the selection.
class RowDelegate final : public QStyledItemDelegate {
 public:
  explicit RowDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const auto colour =
        ListBoxLook::RowBackground(index.row(), selected, list_->IsDark());
    if (colour) {
      // The view already leaves the grid line out of the cell's rectangle.
      const int gridLine = list_->showGrid() ? 1 : 0;
      QRect fill = ListBoxLook::RowFill(
          QSize(option.rect.width(), option.rect.height() + gridLine));
      painter->fillRect(fill.translated(option.rect.topLeft()), *colour);
    }
    QStyleOptionViewItem plain(option);
    plain.backgroundBrush = Qt::NoBrush;
    plain.state &= ~QStyle::State_HasFocus;  // no focus ring around a cell
    QStyledItemDelegate::paint(painter, plain, index);
  }

 private:
  ListBox* list_;
};

// Paints the heading cells' backgrounds by appearance and system version; the
// style still draws the heading texts.
class ListBoxHeader final : public QHeaderView {
 public:
  explicit ListBoxHeader(ListBox* list)
      : QHeaderView(Qt::Horizontal, list), list_(list) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    if (!rect.isValid()) return;
    const bool last = visualIndex(section) == count() - 1;
    const auto look = ListBoxLook::Header(list_->SystemVer(), list_->IsDark(),
                                          list_->HasBorder(), last, rect.size());
    painter->save();
    painter->setClipRect(rect);
    painter->translate(rect.topLeft());
    painter->fillRect(look.fillRect, look.fill);
    painter->setPen(look.bottom.colour);
    painter->drawLine(look.bottom.from, look.bottom.to);
    if (look.separator) {
      painter->setPen(look.separator->colour);
      painter->drawLine(look.separator->from, look.separator->to);
    }
    painter->restore();

    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect.adjusted(4, 0, -4, 0);
    option.section = section;
    option.text = model()->headerData(section, Qt::Horizontal).toString();
    option.textAlignment = Qt::Alignment(
        model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Text));
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    if (isSortIndicatorShown() && sortIndicatorSection() == section) {
      option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
                                 ? QStyleOptionHeader::SortDown
                                 : QStyleOptionHeader::SortUp;
      option.rect = QRect(rect.right() - 14, rect.top(), 10, rect.height());
      style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, painter, this);
    }
  }

 private:
  ListBox* list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QTableView(parent), model_(new ListBoxModel(this)) {
  setModel(model_);
  setItemDelegate(new RowDelegate(this));
  setHorizontalHeader(new ListBoxHeader(this));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSortIndicatorShown(false);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setShowGrid(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  SetFontSize(11);
  SetDefaultRowHeight(17);

  // A click on a heading sorts by that column, alternating the direction.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const bool again = HeadingIndex() == column;
    const Qt::SortOrder order =
        again && horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    horizontalHeader()->setSortIndicator(column, order);
    SetHeadingIndex(column);
    model_->sort(column, order);
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit selectedRowChanged(SelectedRowIndex()); });
}

void ListBox::Open() {
  if (opened_) return;
  opened_ = true;
  systemVer_ = General::GetSystemVersionInt();
  emit opening();
}

int ListBox::FinderCompare(const QString& a, const QString& b) {
  return ArrayEx::FinderCompare(a, b);
}

void ListBox::SetColumnCount(int count) {
  model_->SetColumnCount(count);
  ApplyColumnWidths();
}

void ListBox::SetColumnAlignment(int column, Qt::Alignment alignment) {
  model_->SetColumnAlignment(column, alignment);
}

int ListBox::SelectedRowIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetSelectedRowIndex(int row) {
  if (row < 0 || row >= RowCount()) {
    clearSelection();
    return;
  }
  selectRow(row);
  scrollTo(model_->index(row, 0));
}

void ListBox::SetFontSize(int size) {
  QFont f = font();
  f.setPixelSize(size);
  setFont(f);
  horizontalHeader()->setFont(f);
}

int ListBox::FontSize() const { return font().pixelSize(); }

void ListBox::SetDefaultRowHeight(int height) {
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(height);
}

int ListBox::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void ListBox::SetColumnWidths(const QString& widths) {
  columnWidths_ = widths;
  ApplyColumnWidths();
}

void ListBox::ApplyColumnWidths() {
  const QList<int> widths =
      ListBoxLook::ColumnWidths(columnWidths_, ColumnCount(), viewport()->width());
  for (int column = 0; column < widths.size(); ++column)
    setColumnWidth(column, widths.at(column));
}

void ListBox::SetHasBorder(bool border) {
  hasBorder_ = border;
  setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
  horizontalHeader()->viewport()->update();
}

void ListBox::SetHeadingIndex(int column) {
  if (column < 0) {
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    return;
  }
  horizontalHeader()->setSortIndicator(column, horizontalHeader()->sortIndicatorOrder());
  horizontalHeader()->setSortIndicatorShown(true);
}

int ListBox::HeadingIndex() const {
  if (!horizontalHeader()->isSortIndicatorShown()) return -1;
  return horizontalHeader()->sortIndicatorSection();
}

void ListBox::SortBy(int column, Qt::SortOrder order) { model_->sort(column, order); }

bool ListBox::IsDark() const { return Appearance::IsDark(this); }

void ListBox::showEvent(QShowEvent* event) {
  Open();
  QTableView::showEvent(event);
  ApplyColumnWidths();
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  ApplyColumnWidths();
}

void ListBox::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  // The row and heading colours follow the desktop's appearance.
  if (event->type() == QEvent::PaletteChange) {
    viewport()->update();
    horizontalHeader()->viewport()->update();
  }
}
