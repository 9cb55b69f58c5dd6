#include "shared/ListBox.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <vector>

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
  // The header's own floor follows the widest character of its font, a
  // full-width one under a Japanese font, and would widen the narrow columns
  // past the list's width; the columns' texts set their floor instead.
  horizontalHeader()->setMinimumSectionSize(1);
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
  // Only when the texts need more than the list's width (large list sizes,
  // long names): the columns never cut a text.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  // Tab leaves the list for the next control, as from every other control,
  // instead of walking its cells.
  setTabKeyNavigation(false);
  SetFontSize(11);
  SetDefaultRowHeight(17);

  // A click on a heading sorts by that column: ascending at first, then the
  // other way at each further click on the same heading. The header has
  // flipped its own indicator by the time it reports the click, so the
  // direction is decided from the list's own record of the last sort.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const Qt::SortOrder order =
        column == headingIndex_ && headingOrder_ == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    headingOrder_ = order;
    SetHeadingIndex(column);
    model_->sort(column, order);
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit selectedRowChanged(SelectedRowIndex()); });
  // The columns follow the texts they hold. The longest texts are noted as
  // rows arrive; the widths are laid out once the filling is over.
  connect(model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            NoteLongestTexts(first, last);
            ScheduleColumnWidths();
          });
  // Emptying the list forgets the texts it held, so that the next result is
  // laid out for its own rows, not for the widest list shown before.
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] {
    longest_.clear();
    NoteLongestTexts(0, RowCount() - 1);
    ScheduleColumnWidths();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    longest_.clear();
    NoteLongestTexts(0, RowCount() - 1);
    ScheduleColumnWidths();
  });
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) {
            NoteLongestTexts(from.row(), to.row());
            ScheduleColumnWidths();
          });
  connect(model_, &QAbstractItemModel::headerDataChanged, this,
          &ListBox::ScheduleColumnWidths);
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

void ListBox::NoteLongestTexts(int first, int last) {
  // The longest texts of a column by characters are kept, a handful of them,
  // and measured when the widths are laid out: widths follow lengths closely
  // enough in these columns, and a full list holds tens of thousands of cells.
  // A rewritten cell's old text may stay among them; it only ever widens.
  constexpr size_t kKept = 8;
  longest_.resize(static_cast<size_t>(std::max(0, ColumnCount())));
  for (int column = 0; column < ColumnCount(); ++column) {
    std::vector<QString>& kept = longest_[static_cast<size_t>(column)];
    for (int row = std::max(0, first); row <= last && row < RowCount(); ++row) {
      const QString text = model_->CellTextAt(row, column);
      if (kept.size() == kKept && text.size() <= kept.back().size()) continue;
      auto at = std::find_if(kept.begin(), kept.end(), [&text](const QString& t) {
        return t.size() < text.size();
      });
      kept.insert(at, text);
      if (kept.size() > kKept) kept.pop_back();
    }
  }
}

void ListBox::ScheduleColumnWidths() {
  if (widthsScheduled_) return;
  widthsScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        widthsScheduled_ = false;
        ApplyColumnWidths();
      },
      Qt::QueuedConnection);
}

QList<int> ListBox::TextWidths() const {
  // The cells lay their texts out in fractions of a pixel and cut a text
  // that overruns by any fraction, so the widths are rounded up.
  const QFontMetricsF cellMetrics(font());
  const QFontMetricsF headingMetrics(horizontalHeader()->font());
  const auto advance = [](const QFontMetricsF& metrics, const QString& text) {
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
  };
  const int cellMargins =
      2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
  constexpr int kHeadingMargins = 2 * 4 + 2;  // the label's inset and the separator
  QList<int> widths;
  for (int column = 0; column < ColumnCount(); ++column) {
    int width = advance(headingMetrics, HeaderAt(column)) + kHeadingMargins;
    if (static_cast<size_t>(column) < longest_.size()) {
      for (const QString& text : longest_[static_cast<size_t>(column)])
        width = std::max(width, advance(cellMetrics, text) + cellMargins);
    }
    widths.append(width);
  }
  return widths;
}

void ListBox::ApplyColumnWidths() {
  const QList<int> widths = ListBoxLook::ColumnWidths(columnWidths_, ColumnCount(),
                                                      viewport()->width(), TextWidths());
  for (int column = 0; column < widths.size(); ++column)
    setColumnWidth(column, widths.at(column));
}

void ListBox::SetHasBorder(bool border) {
  hasBorder_ = border;
  setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
  horizontalHeader()->viewport()->update();
}

void ListBox::SetHeadingIndex(int column) {
  headingIndex_ = column < 0 ? -1 : column;
  if (headingIndex_ < 0) {
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    return;
  }
  horizontalHeader()->setSortIndicator(headingIndex_, headingOrder_);
  horizontalHeader()->setSortIndicatorShown(true);
}

int ListBox::HeadingIndex() const { return headingIndex_; }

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

void ListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveHome && action != MoveEnd)
    return QTableView::moveCursor(action, modifiers);
  if (RowCount() == 0) return QModelIndex();
  return model_->index(action == MoveHome ? 0 : RowCount() - 1, 0);
}

void ListBox::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) ApplyColumnWidths();
  // The row and heading colours follow the desktop's appearance.
  if (event->type() == QEvent::PaletteChange) {
    viewport()->update();
    horizontalHeader()->viewport()->update();
  }
}
