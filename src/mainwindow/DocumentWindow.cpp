/*
 * Builds and runs one document window. The constructor lays out the window, makes the controls at
 * their design frames, and hands searches to DocumentSearches and selection to GlyphBrowser. It
 * binds the menu commands, then registers with the host and shows the window. Searches reset the
 * window with Initialize and pass rows to ShowResult, which fills the list and sets the title and
 * count. The host holds the shared state: the menu bar, the Window menu, the info panel and the
 * name-edit sheet; the window calls it on title changes, activation and close. The list and the
 * count label are placed again on every resize against the content size, which excludes the menu
 * bar.
 */
#include "mainwindow/DocumentWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "mainwindow/DocumentHost.h"
#include "mainwindow/DocumentSearches.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/GlyphBrowser.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphPicture.h"
#include "mainwindow/GlyphView.h"
#include "mainwindow/InfoPanelView.h"
#include "mainwindow/ListSize.h"
#include "mainwindow/PopupMenu.h"
#include "platform/WindowStack.h"
#include "shared/AppPaths.h"
#include "shared/ControlSize.h"
#include "shared/FitText.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/SearchField.h"
#include "shared/WindowEx.h"

namespace {

// Font sizes in points are pixel sizes (a macOS point is one logical pixel).
constexpr int kSystemFontSize = 13;
constexpr int kSmallSystemFontSize = 11;

// The copy keeps the family and the other attributes of base; only the size changes.
QFont FontOfSize(const QFont& base, int pixelSize) {
  QFont font = base;
  font.setPixelSize(pixelSize);
  return font;
}

// The bottom edge of the list and the count label keep their distance to the
// window's bottom edge; the list also keeps its distance to the right edge.
constexpr int kListLeft = -1;
// At a 680 by 600 content size, PlaceAnchoredControls gives the list the frame (-1, 232, 682, 348)
// and puts the count label's top at 581.
constexpr int kListTop = 232;
constexpr int kListRightMargin = -1;   // 680 - (-1 + 682)
constexpr int kListBottomMargin = 20;  // 600 - (232 + 348)
constexpr int kCountLeft = 8;
constexpr int kCountBottomMargin = 2;  // 600 - (581 + 17)

QComboBox* MakePopup(QWidget* parent, const QStringList& rows) {
  auto* popup = new PopupMenu(parent);
  for (const QString& row : rows) {
    // A separator takes an index of its own, so in the supplement popup "All" is index 9. In the
    // CID-list popup, each index matches its line in kFindList.
    if (row == QLatin1String("-")) {
      popup->insertSeparator(popup->count());
    } else {
      popup->addItem(row);
    }
  }
  // Both popups start with no choice, so the first pick of any row emits currentIndexChanged.
  popup->setCurrentIndex(-1);
  return popup;
}

SearchField* MakeSearchField(QWidget* parent, const QString& hint, QRect frame) {
  auto* field = new SearchField(parent);
  field->setPlaceholderText(hint);
  field->setGeometry(frame);
  return field;
}

}  // namespace

DocumentWindow::DocumentWindow(DocumentHost& host, std::optional<QSize> contentSize)
    : host_(host) {
  // After closeEvent accepts, Qt deletes the window, and with it the child controls, browser_ and
  // searches_.
  setAttribute(Qt::WA_DeleteOnClose);
  WindowStack::MarkAsDocument(this);
  // Layout attaches the menu bar before any sizing, since SetContentSize adds the bar's height.
  Layout();
  // Sized before the open event keeps it on its screen and before it shows:
  // a window manager frames and places a window at the size it is mapped
  // with, and a size asked for while it does so reaches the window only
  // after the placement, past the screen's edges when it is larger.
  if (contentSize) SetContentSize(*contentSize);
  // The controls must exist before CountLabelOpened and Opened use them. AddMenuHandlers comes
  // last because its handlers call browser_ and searches_, which CreateControls makes.
  CreateControls();
  CountLabelOpened();
  Opened();
  AddMenuHandlers();

  // Registering first lets WindowCounter count this window for the default title, and gives
  // RefreshWindowMenuTitle an entry to update.
  host_.AddDocument(this);
  SetDefaultWindowTitle();
  WindowStack::Instance().ShowInFront(this);
  // Called after ShowInFront, so the front-window mark can fall on this window.
  host_.SetWindowMenuStateImage();
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::Layout() {
  host_.AttachMenuBar(menuBar());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setFont(FontOfSize(font(), kSystemFontSize));
  setCentralWidget(new QWidget(this));
  // Both the minimum and the design size are content sizes, so the menu bar's height is added to
  // them.
  setMinimumSize(kMinimumWidth, kMinimumHeight + MenuBarHeight());
  setMaximumSize(32000, 32000);
  // This design size is kept unless the constructor is given a contentSize.
  SetContentSize(QSize(kDesignWidth, kDesignHeight));
}

void DocumentWindow::CreateControls() {
  QWidget* content = centralWidget();
  const QFont smallFont = FontOfSize(font(), kSmallSystemFontSize);

  glyphView_ = new GlyphView(content);
  glyphView_->setObjectName(QStringLiteral("GlyphView"));
  // The controls keep these fixed frames; only the list and the count label move on resize.
  glyphView_->setGeometry(18, 20, 200, 200);

  glyphList_ = new GlyphList(content);
  glyphList_->setObjectName(QStringLiteral("ListBox1"));

  supplementPopup_ = MakePopup(content, {"Supplement 0", "Supplement 1", "Supplement 2",
                                         "Supplement 3", "Supplement 4", "Supplement 5",
                                         "Supplement 6", "Supplement 7", "-", "All"});
  supplementPopup_->setObjectName(QStringLiteral("PopupMenu1"));
  supplementPopup_->setGeometry(232, 20, 120, 20);

  cidField_ = MakeSearchField(content, QStringLiteral("CID"), {232, 53, 120, 24});
  cidField_->setObjectName(QStringLiteral("SearchFieldCID"));
  codePointField_ =
      MakeSearchField(content, QStringLiteral("Code Point"), {364, 53, 120, 24});
  codePointField_->setObjectName(QStringLiteral("SearchField2"));
  characterField_ =
      MakeSearchField(content, QStringLiteral("Character"), {496, 53, 120, 24});
  characterField_->setObjectName(QStringLiteral("SearchField3"));
  gsubField_ = MakeSearchField(content, QStringLiteral("GSUB"), {496, 89, 120, 24});
  gsubField_->setObjectName(QStringLiteral("SearchField5"));
  nameField_ = MakeSearchField(content, QStringLiteral("Name"), {232, 89, 179, 24});
  nameField_->setObjectName(QStringLiteral("SearchField4"));

  cidListPopup_ = MakePopup(content, Localized::kFindList().split(QLatin1Char('\n')));
  cidListPopup_->setObjectName(QStringLiteral("PopupMenu2"));
  cidListPopup_->setGeometry(364, 20, 252, 20);

  cidLabel_ = new QLabel(content);
  cidLabel_->setObjectName(QStringLiteral("LabelCID"));
  cidLabel_->setGeometry(0, 184, 211, 40);
  cidLabel_->setFont(FontOfSize(font(), 18));
  cidLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cidLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The label starts disabled. RefreshGlyphView gives the disabled state the same text colour, so
  // the label does not turn grey.
  cidLabel_->setEnabled(false);

  nameLabel_ = new SemanticNameLabel(content);
  nameLabel_->setObjectName(QStringLiteral("LabelInfo"));
  nameLabel_->setGeometry(232, 171, 384, 50);
  nameLabel_->SetDesignFont(FontOfSize(font(), 18));
  nameLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  nameLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  infoButton_ = new QPushButton(QStringLiteral("i"), content);
  infoButton_->setObjectName(QStringLiteral("PushButton1"));
  infoButton_->setGeometry(628, 20, 32, 24);
  infoButton_->setAutoDefault(false);

  infoPanelTimer_ = new QTimer(this);
  infoPanelTimer_->setObjectName(QStringLiteral("ShowInfoPanelTimer"));
  // Single-shot at 1 ms: once started, the timer fires once from the event loop, after the code
  // that started it has returned.
  infoPanelTimer_->setInterval(1);
  infoPanelTimer_->setSingleShot(true);

  addGlyphsBox_ = new QCheckBox(QStringLiteral("+Glyphs"), content);
  addGlyphsBox_->setObjectName(QStringLiteral("CheckBoxAddGlyphs"));
  addGlyphsBox_->setGeometry(416, 91, 75, 20);
  addGlyphsBox_->setFont(smallFont);

  countLabel_ = new QLabel(content);
  countLabel_->setObjectName(QStringLiteral("LabelCount"));

  listToolButton_ = new QPushButton(QStringLiteral("LT"), content);
  listToolButton_->setObjectName(QStringLiteral("PushButton2"));
  listToolButton_->setGeometry(628, 53, 32, 24);
  listToolButton_->setAutoDefault(false);

  reflectAllVorgBox_ =
      new ControlSize::CheckBoxSmall(Localized::kReflectAllVORG(), content);
  reflectAllVorgBox_->setObjectName(QStringLiteral("CheckBoxReflectAllVORG"));
  reflectAllVorgBox_->setGeometry(18, 1, 122, 20);
  reflectAllVorgBox_->setFont(smallFont);
  connect(reflectAllVorgBox_, &QCheckBox::clicked, this,
          &DocumentWindow::ReflectAllVorgBoxClicked);

  // Tab order of the design.
  QWidget* order[] = {supplementPopup_, cidListPopup_,   cidField_,
                      codePointField_,  characterField_, gsubField_,
                      nameField_,       glyphList_,      infoButton_,
                      addGlyphsBox_,    listToolButton_, reflectAllVorgBox_};
  // Each call links a pair of neighbours, so focus follows the array from the supplement popup to
  // the VORG box.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // The frames above are the design's; where the system's font needs more
  // (Japanese captions, a larger font), a control keeps its left and top and
  // grows until its text is whole.
  using FitText::Grow;
  for (QWidget* control : std::initializer_list<QWidget*>{
           supplementPopup_, cidListPopup_, cidField_, codePointField_, characterField_,
           gsubField_, nameField_, infoButton_, listToolButton_}) {
    // These controls keep their design width and may only grow taller; the labels and boxes below
    // may grow in both directions.
    FitText::Fit(control, Grow::HeightOnly);
  }
  for (QWidget* control :
       std::initializer_list<QWidget*>{cidLabel_, addGlyphsBox_, reflectAllVorgBox_}) {
    FitText::Fit(control);
  }
  // The semantic-name label always shows two lines.
  FitText::PlaceLines(nameLabel_, nameLabel_->geometry(), 2);

  // The frames are set after fitting, so the list and the count label start at the current content
  // size.
  PlaceAnchoredControls();
  ConnectSearchAndSelection();
}

// The CID search, the list's selection and popup, and the toggles of the two
// panels.
void DocumentWindow::ConnectSearchAndSelection() {
  // Both helpers are made here, before the connections below that target them.
  browser_ = new GlyphBrowser(this);
  searches_ = new DocumentSearches(this);
  // The field's text is read when it is pressed, not when the connection is made.
  connect(cidField_, &SearchField::pressed, this,
          [this] { PressedSearchFieldCID(cidField_->text()); });
  connect(glyphList_, &GlyphList::SelectionChanged, browser_,
          &GlyphBrowser::GlyphListSelectionChanged);
  // A double press and a context-menu request both open the same popup menu.
  connect(glyphList_, &GlyphList::DoublePressed, browser_,
          &GlyphBrowser::ShowPopupMenuInList);
  connect(glyphList_, &GlyphList::ContextMenuRequested, browser_,
          &GlyphBrowser::ShowPopupMenuInList);
  connect(infoButton_, &QPushButton::clicked, browser_, &GlyphBrowser::InfoButtonClicked);
  connect(listToolButton_, &QPushButton::clicked, this,
          &DocumentWindow::ListToolButtonClicked);
  connect(infoPanelTimer_, &QTimer::timeout, browser_,
          &GlyphBrowser::InfoPanelTimerFired);
}

void DocumentWindow::AddRowWithDatabaseRow(const GlyphRow& row) {
  // Adds one row only; the sort, selection, title and count are left unchanged.
  glyphList_->AddRowWithDatabaseRow(row);
}

void DocumentWindow::ShowResult(const QList<GlyphRow>& rows, const ResultView& view) {
  // Rows are appended to what the list already holds; the search handlers empty it through
  // Initialize first.
  glyphList_->AddRowsWithDatabaseRows(rows);
  // Sorting, selection and focus apply only when there are rows. The title below is applied even
  // when the list is empty, and the count then shows 0.
  if (glyphList_->RowCount() > 0) {
    if (view.sort) glyphList_->SortListCID();
    if (view.select) glyphList_->SelectFirstRowWhere(view.select);
    if (view.focusList) glyphList_->setFocus();
  }
  // Without a title, the window keeps the default title and the cleared count that Initialize set.
  if (view.title) EndSearch(*view.title);
}

void DocumentWindow::EndSearch(const QString& title) {
  setWindowTitle(title);
  host_.RefreshWindowMenuTitle();
  countLabel_->setText(QString::number(glyphList_->RowCount()));
}

void DocumentWindow::PressedSearchFieldCID(const QString& text) {
  browser_->PressedSearchFieldCID(text);
}

void DocumentWindow::ReloadSelectedRow() { browser_->ReloadSelectedRow(); }

int DocumentWindow::FeedSelectedRowIndex() const {
  return glyphList_->SelectedRowIndex();
}

void DocumentWindow::FeedReselectRow(int row) { glyphList_->SetSelectedRowIndex(row); }

void DocumentWindow::SetInfoToPanel() { browser_->SetInfoToPanel(); }

void DocumentWindow::AddMenuHandlers() {
  // Each name maps to a handler that returns whether it acted. SetEnabledIfBound touches only
  // names bound here.
  handlers_.Bind(QStringLiteral("ListBigger"), [this] { return ListBiggerAction(); });
  handlers_.Bind(QStringLiteral("ListSmaller"), [this] { return ListSmallerAction(); });
  handlers_.Bind(QStringLiteral("ViewSwitchDarkMode"),
                 [this] { return ViewSwitchDarkModeAction(); });
  handlers_.Bind(QStringLiteral("WindowkAdjustPosition"),
                 [this] { return WindowkAdjustPositionAction(); });
  handlers_.Bind(QStringLiteral("FileExportPNG"),
                 [this] { return FileExportPNGAction(); });
  handlers_.Bind(QStringLiteral("GlyphListExportCIDOnly"),
                 [this] { return GlyphListExportCIDOnlyAction(); });
  handlers_.Bind(QStringLiteral("GlyphListExportAllColumns"),
                 [this] { return GlyphListExportAllColumnsAction(); });
  handlers_.Bind(QStringLiteral("WindowInfoPanel"),
                 [this] { return browser_->WindowInfoPanelAction(); });
  handlers_.Bind(QStringLiteral("SemanticNameEdit"),
                 [this] { return SemanticNameEditAction(); });
  handlers_.Bind(QStringLiteral("SemanticNameDiff"),
                 [this] { return searches_->SemanticNameDiffAction(); });
}

int DocumentWindow::MenuBarHeight() const {
  // A hidden bar counts as zero, so the content size then equals the window size.
  return menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
}

QSize DocumentWindow::ContentSize() const {
  return QSize(width(), height() - MenuBarHeight());
}

void DocumentWindow::SetContentSize(const QSize& size) {
  // With a 24-pixel bar, for example, a 680 by 600 content becomes a 680 by 624 window.
  resize(size.width(), size.height() + MenuBarHeight());
}

void DocumentWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The base class handles the event first, so the new size is in place when the controls are
  // placed.
  PlaceAnchoredControls();
}

void DocumentWindow::PlaceAnchoredControls() {
  // Returns until CreateControls has made the list.
  if (glyphList_ == nullptr) return;
  const QSize content = ContentSize();
  glyphList_->setGeometry(kListLeft, kListTop,
                          content.width() - kListLeft - kListRightMargin,
                          content.height() - kListTop - kListBottomMargin);
  FitText::Place(countLabel_,
                 {kCountLeft, content.height() - kCountBottomMargin - 17, 100, 17});
}

void DocumentWindow::SetDefaultWindowTitle() {
  const int counter = host_.WindowCounter();
  QString title = Localized::kUnsearched();
  // The first window of the run gets the bare text and the third gets " 3" added. The counter
  // never goes down, so a closed window's number is not reused.
  if (counter != 1) title += QLatin1Char(' ') + QString::number(counter);
  setWindowTitle(title);
  host_.RefreshWindowMenuTitle();
}

void DocumentWindow::Initialize(Keep keep) {
  SetDefaultWindowTitle();
  // The header is rebuilt at each reset from pGlyphsVerInfo, with "Glyphs " and the version info,
  // or "Glyphs Name" when there is none.
  glyphList_->SetHeaderAt(GlyphList::GlyphsName,
                          Preferences::pGlyphsVerInfo.isEmpty()
                              ? QStringLiteral("Glyphs Name")
                              : QStringLiteral("Glyphs ") + Preferences::pGlyphsVerInfo);
  // The popup that started the search keeps its choice and the other is cleared; setting -1 emits
  // currentIndexChanged, and the handlers ignore that.
  if (keep == Keep::Supplement) {
    cidListPopup_->setCurrentIndex(-1);
  } else if (keep == Keep::CidList) {
    supplementPopup_->setCurrentIndex(-1);
  } else {
    supplementPopup_->setCurrentIndex(-1);
    cidListPopup_->setCurrentIndex(-1);
  }
  glyphList_->RemoveAllRows();
  glyphList_->SetHeadingIndex(-1);
  cidLabel_->clear();
  cidLabel_->setEnabled(false);
  nameLabel_->ShowText(QString());
  nameLabel_->setEnabled(false);
  // A locked panel is emptied too: its text belonged to the old result.
  if (InfoPanelView* panel = host_.OpenInfoPanel()) panel->SetText(QString());
  glyphView_->SetGlyph(-1, false);
  // Repaints the view and colours the CID label for the current mode.
  RefreshGlyphView();
  countLabel_->clear();
}

void DocumentWindow::SetListSize(int size) {
  // The menu item's text changes even for a size that ListSize has no step for.
  if (QAction* now = host_.MenuItem(QStringLiteral("ListSizeNow"))) {
    now->setText(ListSize::MenuText(size));
  }
  const std::optional<ListSize::Step> step = ListSize::ForSize(size);
  // For a size with no step, the list's fonts, row height and columns stay as they are.
  if (!step) return;
  glyphList_->SetFontSize(step->fontSize);
  glyphList_->SetDefaultRowHeight(step->rowHeight);
  glyphList_->SetColumnWidths(step->columnWidths);
}

void DocumentWindow::RefreshGlyphView() {
  glyphView_->update();
  QPalette palette = cidLabel_->palette();
  const QColor color =
      Preferences::pUseDarkMode ? QColor(0xDF, 0xDF, 0xDF) : QColor(0x33, 0x33, 0x33);
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
  cidLabel_->setPalette(palette);
}

void DocumentWindow::SetEnabledIfBound(const QString& name, bool enabled) {
  // Names this window has not bound are left as they are.
  if (!handlers_.Has(name)) return;
  if (QAction* item = host_.MenuItem(name)) item->setEnabled(enabled);
}

void DocumentWindow::EnableMenuItems() {
  const int fontSize = glyphList_->FontSize();
  // Bigger is enabled for font sizes 11 to 19 and Smaller for 12 to 20. At 11 only Bigger is
  // enabled, at 20 only Smaller, and at 15 both.
  if (fontSize >= 11 && fontSize < 20)
    SetEnabledIfBound(QStringLiteral("ListBigger"), true);
  if (fontSize > 11 && fontSize <= 20)
    SetEnabledIfBound(QStringLiteral("ListSmaller"), true);
  const bool selected = glyphList_->SelectedRowIndex() >= 0;
  // One sheet at a time: while it is open it blocks this window.
  SetEnabledIfBound(QStringLiteral("SemanticNameEdit"), selected && editWin_.isNull());
  SetEnabledIfBound(QStringLiteral("FileExportPNG"), selected);
  // Name Diff needs the Glyphs version information.
  SetEnabledIfBound(QStringLiteral("SemanticNameDiff"),
                    !Preferences::pGlyphsVerInfo.isEmpty());
  const bool hasRows = glyphList_->RowCount() > 0;
  SetEnabledIfBound(QStringLiteral("GlyphListExportAllColumns"), hasRows);
  SetEnabledIfBound(QStringLiteral("GlyphListExportCIDOnly"), hasRows);
}

// --- Window events -----------------------------------------------------------

void DocumentWindow::Opened() {
  reflectAllVorgBox_->setChecked(Preferences::pIsReflectAllVORG);
  WindowEx::AdjustWindow(this);
}

void DocumentWindow::Activated() {
  host_.SetWindowMenuStateImage();
  InfoPanelView* panel = host_.OpenInfoPanel();
  if (panel == nullptr) return;
  // The panel takes the active window as its feed, and is then filled from this window's
  // selection.
  panel->SetFeed(this);
  SetInfoToPanel();
}

void DocumentWindow::Minimized() { host_.SetWindowMenuStateImage(); }

void DocumentWindow::Restored() { WindowEx::AdjustWindow(this); }

void DocumentWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only the change that makes this window active counts; losing activation does nothing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Activated();
  } else if (event->type() == QEvent::WindowStateChange) {
    const bool minimized = isMinimized();
    // wasMinimized_ holds the last state, so each change fires once. A state change that leaves
    // minimisation alone, such as maximising, calls neither.
    if (minimized && !wasMinimized_) Minimized();
    if (!minimized && wasMinimized_) Restored();
    wasMinimized_ = minimized;
  }
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  // The sheet belongs to this window: it goes with it, as Cancel closes it,
  // rather than staying on the screen with a Save that still writes.
  if (!editWin_.isNull()) editWin_->reject();
  // The window list removes this window's entry; its own close request then
  // meets the close already under way.
  host_.CloseDocument(this);
  // Accepting lets WA_DeleteOnClose delete the window.
  event->accept();
}

// --- Control handlers --------------------------------------------------------

void DocumentWindow::CountLabelOpened() {
  countLabel_->clear();
  countLabel_->setFont(FontOfSize(font(), 10));
}

void DocumentWindow::ListToolButtonClicked() { host_.ShowListToolPanel(); }

void DocumentWindow::ReflectAllVorgBoxClicked() {
  // The preference is shared, but only this window's view is redrawn here.
  Preferences::pIsReflectAllVORG = reflectAllVorgBox_->isChecked();
  RefreshGlyphView();
}

// --- Menu handlers -----------------------------------------------------------

bool DocumentWindow::ListBiggerAction() {
  const std::optional<int> size = ListSize::Bigger(glyphList_->FontSize());
  // At the last step nothing changes and the command reports false.
  if (!size) return false;
  SetListSize(*size);
  return true;
}

bool DocumentWindow::ListSmallerAction() {
  const std::optional<int> size = ListSize::Smaller(glyphList_->FontSize());
  if (!size) return false;
  SetListSize(*size);
  return true;
}

bool DocumentWindow::ViewSwitchDarkModeAction() {
  // This toggles the shared preference; only this window is redrawn here.
  Preferences::pUseDarkMode = !Preferences::pUseDarkMode;
  RefreshGlyphView();
  return true;
}

bool DocumentWindow::WindowkAdjustPositionAction() {
  WindowEx::AdjustWindow(this);
  return true;
}

// The picture is rendered apart from the live view, which keeps its size and
// its VORG label and is not drawn again.
bool DocumentWindow::FileExportPNGAction() {
  // With no row selected there is nothing to export, and the command reports false.
  if (glyphList_->SelectedRowIndex() < 0) return false;
  return ExportCommands::ExportPng(cidLabel_->text(), glyphView_->CurrentScene(),
                                   devicePixelRatioF(), *this);
}

namespace {

// The list's typed rows in display order, by reference: the exports of a
// full list would otherwise spend more on copying the rows than on writing.
QList<const GlyphRow*> RowRefsInOrder(const GlyphList& list) {
  QList<const GlyphRow*> rows;
  rows.reserve(list.RowCount());
  // The pointers point into the list's own rows, so they stay valid only while the list is
  // unchanged.
  for (int row = 0; row < list.RowCount(); ++row) rows.append(&list.RowAt(row));
  return rows;
}

}  // namespace

bool DocumentWindow::GlyphListExportAllColumnsAction() {
  return ExportCommands::ExportGlyphList(ExportCommands::ListForm::AllColumns,
                                         RowRefsInOrder(*glyphList_));
}

bool DocumentWindow::GlyphListExportCIDOnlyAction() {
  return ExportCommands::ExportGlyphList(ExportCommands::ListForm::CIDOnly,
                                         RowRefsInOrder(*glyphList_));
}

void DocumentWindow::MakePDF() {
  const QList<GlyphRow> rows = glyphList_->RowsInOrder();
  if (rows.isEmpty()) return;
  QList<TestSheet::Cell> cells;
  // At most TestSheet::kCells rows go on the sheet; any further rows are left off.
  for (int i = 0; i < rows.size() && i < TestSheet::kCells; ++i) {
    // Selecting the row shows its glyph in the view, which is then drawn
    // as it stands, label and all.
    glyphList_->SetSelectedRowIndex(i);
    cells.append({GlyphPicture::Render(glyphView_->CurrentScene(), glyphView_->size(),
                                       devicePixelRatioF()),
                  rows[i].cid, rows[i].cmap});
  }
  ExportCommands::WriteTestSheet(
      QDir(AppPaths::DesktopFolder()).filePath(QString::fromLatin1(TestSheet::kFileName)),
      cells);
}

// Null while no sheet is open.
QDialog* DocumentWindow::EditWin() const { return editWin_.data(); }

bool DocumentWindow::SemanticNameEditAction() {
  const int row = glyphList_->SelectedRowIndex();
  // There is one sheet at a time, and only for a selected row.
  if (row < 0 || !editWin_.isNull()) return false;
  QDialog* sheet =
      host_.NewNameEditSheet(*this, glyphList_->CellTextAt(row, GlyphList::CID),
                             glyphList_->CellTextAt(row, GlyphList::SemanticName));
  // When the host offers no sheet, nothing opens and the command reports false.
  if (sheet == nullptr) return false;
  editWin_ = sheet;
  // Clearing the pointer when the sheet finishes lets EnableMenuItems enable the command again and
  // allows a new sheet.
  connect(sheet, &QDialog::finished, this, [this] { editWin_ = nullptr; });
  // Window-modal: the other windows and the panels stay usable.
  sheet->open();
  return true;
}
