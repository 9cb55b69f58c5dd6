/*
 * Builds the document window and keeps its controls and menu state. The constructor's order
 * matters: Layout attaches the menu bar and sizes the window, and CreateControls places the
 * controls at fixed design coordinates and creates the GlyphBrowser. The CID search, the list's
 * selection and popup, the info button and the timer are routed to that browser. Resizing
 * re-anchors the list and the count label. Menu commands reach the window through names bound in
 * handlers_. EnableMenuItems only touches items bound there. Dark mode and the VORG setting live
 * in Preferences; the window counter and the info panel live on App.
 */
#include "mainwindow/Window1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowMenuItem.h"
#include "mainwindow/CustomNSView.h"
#include "mainwindow/GlyphBrowser.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/ListSize.h"
#include "panels/InfoPanel.h"
#include "platform/WindowStack.h"
#include "shared/ControlSize.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/WindowEx.h"
#include "shared/mySearchField.h"

namespace {

// Font sizes in points are pixel sizes (a macOS point is one logical pixel).
constexpr int kSystemFontSize = 13;
constexpr int kSmallSystemFontSize = 11;

// Sets a pixel size, not a point size, on a copy of base.
QFont FontOfSize(const QFont& base, int pixelSize) {
  QFont font = base;
  font.setPixelSize(pixelSize);
  return font;
}

// The bottom edge of the list and the count label keep their distance to the
// window's bottom edge; the list also keeps its distance to the right edge.
constexpr int kListLeft = -1;
constexpr int kListTop = 232;
constexpr int kListRightMargin = -1;   // 680 - (-1 + 682)
constexpr int kListBottomMargin = 20;  // 600 - (232 + 348)
constexpr int kCountLeft = 8;
constexpr int kCountBottomMargin = 2;  // 600 - (581 + 17)

// A "-" row becomes a separator at the current end. Index -1 leaves the popup showing no choice
// until one is made.
QComboBox* MakePopup(QWidget* parent, const QStringList& rows) {
  auto* popup = new QComboBox(parent);
  for (const QString& row : rows) {
    if (row == QLatin1String("-")) {
      popup->insertSeparator(popup->count());
    } else {
      popup->addItem(row);
    }
  }
  popup->setCurrentIndex(-1);
  return popup;
}

mySearchField* MakeSearchField(QWidget* parent, const QString& hint, QRect frame) {
  auto* field = new mySearchField(parent);
  field->setPlaceholderText(hint);
  field->SetRecentMenuTexts(QStringLiteral("Recent Searches"), QStringLiteral("Clear"));
  field->setGeometry(frame);
  return field;
}

}  // namespace

// Layout must run first: it attaches the menu bar and sets the font, and the controls are built
// from that font.
Window1::Window1() {
  setAttribute(Qt::WA_DeleteOnClose);
  WindowStack::MarkAsDocument(this);
  Layout();
  CreateControls();
  LabelCount_Open();
  Event_Open();
  AddMenuHandlers();

  App* app = App::Instance();
  // The counter is raised before SetDefaultWindowTitle, so this window's own number goes into its
  // title.
  if (app != nullptr) app->windowCounter += 1;
  auto* entry = new WindowMenuItem(
      this, MainMenuBar::Instance().Menu(QStringLiteral("WindowMenu")));
  // The entry takes the title the window has at this point. SetDefaultWindowTitle then asks the
  // app to refresh the Window menu's titles.
  entry->SetTitle(windowTitle());
  MainMenuBar::Instance().Menu(QStringLiteral("WindowMenu"))->addAction(entry);
  SetDefaultWindowTitle();
  WindowStack::Instance().ShowInFront(this);
  if (app != nullptr) app->setWindowMenuStateImage();
}

Window1::~Window1() = default;

void Window1::Layout() {
  MainMenuBar::Instance().AttachTo(menuBar());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setFont(FontOfSize(font(), kSystemFontSize));
  setCentralWidget(new QWidget(this));
  // The menu bar's height is added so that the content area keeps at least 680 x 500.
  setMinimumSize(kMinimumWidth, kMinimumHeight + MenuBarHeight());
  setMaximumSize(32000, 32000);
  // The window height becomes 600 plus the menu bar's height, so the controls' design coordinates
  // hold below the bar.
  SetContentSize(QSize(kDesignWidth, kDesignHeight));
}

void Window1::CreateControls() {
  QWidget* content = centralWidget();
  const QFont smallFont = FontOfSize(font(), kSmallSystemFontSize);

  glyphView_ = new CustomNSView(content);
  glyphView_->setObjectName(QStringLiteral("GlyphView"));
  glyphView_->setGeometry(18, 20, 200, 200);

  listBox1_ = new GlyphList(content);
  listBox1_->setObjectName(QStringLiteral("ListBox1"));

  popupMenu1_ = MakePopup(content, {"Supplement 0", "Supplement 1", "Supplement 2",
                                    "Supplement 3", "Supplement 4", "Supplement 5",
                                    "Supplement 6", "Supplement 7", "-", "All"});
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  popupMenu1_->setGeometry(232, 20, 120, 20);

  searchFieldCID_ = MakeSearchField(content, QStringLiteral("CID"), {232, 53, 120, 24});
  searchFieldCID_->setObjectName(QStringLiteral("SearchFieldCID"));
  searchField2_ =
      MakeSearchField(content, QStringLiteral("Code Point"), {364, 53, 120, 24});
  searchField2_->setObjectName(QStringLiteral("SearchField2"));
  searchField3_ =
      MakeSearchField(content, QStringLiteral("Character"), {496, 53, 120, 24});
  searchField3_->setObjectName(QStringLiteral("SearchField3"));
  searchField5_ = MakeSearchField(content, QStringLiteral("GSUB"), {496, 89, 120, 24});
  searchField5_->setObjectName(QStringLiteral("SearchField5"));
  searchField4_ = MakeSearchField(content, QStringLiteral("Name"), {232, 89, 179, 24});
  searchField4_->setObjectName(QStringLiteral("SearchField4"));

  // Each line of the find list becomes a row, and a "-" line becomes a separator, as in MakePopup.
  popupMenu2_ = MakePopup(content, Localized::kFindList().split(QLatin1Char('\n')));
  popupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
  popupMenu2_->setGeometry(364, 20, 252, 20);

  labelCID_ = new QLabel(content);
  labelCID_->setObjectName(QStringLiteral("LabelCID"));
  labelCID_->setGeometry(0, 184, 211, 40);
  labelCID_->setFont(FontOfSize(font(), 18));
  labelCID_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labelCID_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // This label starts disabled, as Initialize also leaves it. RefreshGlyphView gives the disabled
  // state the same colour, so it still reads normally.
  labelCID_->setEnabled(false);

  labelInfo_ = new QLabel(content);
  labelInfo_->setObjectName(QStringLiteral("LabelInfo"));
  labelInfo_->setGeometry(232, 171, 384, 50);
  labelInfo_->setFont(FontOfSize(font(), 18));
  labelInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Unlike labelCID_, this label wraps inside its 384 x 50 box.
  labelInfo_->setWordWrap(true);
  labelInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  pushButton1_ = new QPushButton(QStringLiteral("i"), content);
  pushButton1_->setObjectName(QStringLiteral("PushButton1"));
  pushButton1_->setGeometry(628, 20, 32, 24);
  pushButton1_->setAutoDefault(false);

  showInfoPanelTimer_ = new QTimer(this);
  showInfoPanelTimer_->setObjectName(QStringLiteral("ShowInfoPanelTimer"));
  // Once started, it fires a single time about one millisecond later. ShowInfoPanelTimer_Action
  // therefore runs after the event that started it has been handled.
  showInfoPanelTimer_->setInterval(1);
  showInfoPanelTimer_->setSingleShot(true);

  checkBoxAddGlyphs_ = new QCheckBox(QStringLiteral("+Glyphs"), content);
  checkBoxAddGlyphs_->setObjectName(QStringLiteral("CheckBoxAddGlyphs"));
  checkBoxAddGlyphs_->setGeometry(416, 91, 75, 20);
  checkBoxAddGlyphs_->setFont(smallFont);

  labelCount_ = new QLabel(content);
  // Its geometry comes from PlaceAnchoredControls, since it follows the window's bottom edge.
  labelCount_->setObjectName(QStringLiteral("LabelCount"));

  pushButton2_ = new QPushButton(QStringLiteral("LT"), content);
  pushButton2_->setObjectName(QStringLiteral("PushButton2"));
  pushButton2_->setGeometry(628, 53, 32, 24);
  pushButton2_->setAutoDefault(false);
  // Enabled once the List Tool panel can be opened.
  pushButton2_->setEnabled(false);

  checkBoxReflectAllVORG_ =
      new ControlSize::CheckBoxSmall(Localized::kReflectAllVORG(), content);
  checkBoxReflectAllVORG_->setObjectName(QStringLiteral("CheckBoxReflectAllVORG"));
  checkBoxReflectAllVORG_->setGeometry(18, 1, 122, 20);
  checkBoxReflectAllVORG_->setFont(smallFont);
  // clicked is emitted only by user action, not by setChecked. Event_Open can therefore set the
  // box from the preference without writing the preference back.
  connect(checkBoxReflectAllVORG_, &QCheckBox::clicked, this,
          &Window1::CheckBoxReflectAllVORG_Action);

  // Tab order of the design.
  QWidget* order[] = {popupMenu1_,        popupMenu2_,   searchFieldCID_,
                      searchField2_,      searchField3_, searchField5_,
                      searchField4_,      listBox1_,     pushButton1_,
                      checkBoxAddGlyphs_, pushButton2_,  checkBoxReflectAllVORG_};
  // Each control is chained to the one before it, so Tab walks the array from left to right.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // The supplement and predefined-list popups, the code-point, character,
  // name and GSUB searches are not built yet: their controls stay disabled
  // rather than take input that nothing answers.
  for (QWidget* pending : std::initializer_list<QWidget*>{
           popupMenu1_, popupMenu2_, searchField2_, searchField3_, searchField4_,
           searchField5_, checkBoxAddGlyphs_}) {
    pending->setEnabled(false);
  }

  // Earlier resizes returned from PlaceAnchoredControls while the list did not yet exist, so the
  // first placement is made here.
  PlaceAnchoredControls();
  ConnectSearchAndSelection();
}

// The CID search, the list's selection and popup, and the information panel
// toggle.
void Window1::ConnectSearchAndSelection() {
  // The browser is parented to the window and is deleted with it. It must exist before any signal
  // below fires, and before the WindowInfoPanel handler is invoked.
  browser_ = new GlyphBrowser(this);
  connect(searchFieldCID_, &mySearchField::pressed, this,
          [this] { PressedSearchFieldCID(searchFieldCID_->text()); });
  connect(listBox1_, &GlyphList::SelectionChanged, browser_,
          &GlyphBrowser::ListBox1_SelectionChanged);
  connect(listBox1_, &GlyphList::DoublePressed, browser_,
          &GlyphBrowser::ShowPopuupMenuInListbox);
  // A double press and a context-menu request both open the same row popup.
  connect(listBox1_, &GlyphList::ContextMenuRequested, browser_,
          &GlyphBrowser::ShowPopuupMenuInListbox);
  connect(pushButton1_, &QPushButton::clicked, browser_,
          &GlyphBrowser::PushButton1_Action);
  connect(showInfoPanelTimer_, &QTimer::timeout, browser_,
          &GlyphBrowser::ShowInfoPanelTimer_Action);
}

void Window1::AddRowWithDatabaseRow(const GlyphRow& row) {
  listBox1_->AddRowWithDatabaseRow(row);
}

void Window1::PressedSearchFieldCID(const QString& text) {
  browser_->PressedSearchFieldCID(text);
}

int Window1::FeedSelectedRowIndex() const { return listBox1_->SelectedRowIndex(); }

void Window1::FeedReselectRow(int row) { listBox1_->SetSelectedRowIndex(row); }

void Window1::SetInfoToPanel() { browser_->SetInfoToPanel(); }

void Window1::AddMenuHandlers() {
  // Each handler returns false when it does nothing. The size handlers do so at the end of the
  // size range.
  handlers_.Bind(QStringLiteral("ListBigger"), [this] { return _ListBigger_Action(); });
  handlers_.Bind(QStringLiteral("ListSmaller"), [this] { return _ListSmaller_Action(); });
  handlers_.Bind(QStringLiteral("ViewSwitchDarkMode"),
                 [this] { return _ViewSwitchDarkMode_Action(); });
  handlers_.Bind(QStringLiteral("WindowkAdjustPosition"),
                 [this] { return _WindowkAdjustPosition_Action(); });
  handlers_.Bind(QStringLiteral("WindowInfoPanel"),
                 [this] { return browser_->_WindowInfoPanel_Action(); });
}

int Window1::MenuBarHeight() const {
  // A hidden menu bar counts as zero height, so the content size is then the whole window.
  return menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
}

QSize Window1::ContentSize() const { return QSize(width(), height() - MenuBarHeight()); }

void Window1::SetContentSize(const QSize& size) {
  resize(size.width(), size.height() + MenuBarHeight());
}

void Window1::resizeEvent(QResizeEvent* event) {
  // The base class handles the event first; the anchored controls are then placed from the new
  // size.
  QMainWindow::resizeEvent(event);
  PlaceAnchoredControls();
}

void Window1::PlaceAnchoredControls() {
  if (listBox1_ == nullptr) return;
  const QSize content = ContentSize();
  // With an 800 x 700 content area, the list becomes 802 wide (800 + 1 + 1) and 448 high (700 -
  // 232 - 20), starting one pixel left of the content's edge.
  listBox1_->setGeometry(kListLeft, kListTop,
                         content.width() - kListLeft - kListRightMargin,
                         content.height() - kListTop - kListBottomMargin);
  // The 17-pixel-high label's top sits at height - 19: 681 for a 700-pixel content area.
  labelCount_->setGeometry(kCountLeft, content.height() - kCountBottomMargin - 17, 100,
                           17);
}

void Window1::SetDefaultWindowTitle() {
  App* app = App::Instance();
  // Without an app object the count is taken as 1, so the title gets no number.
  const int counter = app != nullptr ? app->windowCounter : 1;
  QString title = Localized::kUnsearched();
  // A third window is titled with the unsearched text followed by " 3". The first window has no
  // number.
  if (counter != 1) title += QLatin1Char(' ') + QString::number(counter);
  setWindowTitle(title);
  if (app != nullptr) app->RefreshWindowMenuTitle();
}

void Window1::Initialize(int mode) {
  SetDefaultWindowTitle();
  // Once a Glyphs version is known, the column header names it; otherwise it reads "Glyphs Name".
  listBox1_->SetHeaderAt(GlyphList::GlyphsName,
                         Preferences::pGlyphsVerInfo.isEmpty()
                             ? QStringLiteral("Glyphs Name")
                             : QStringLiteral("Glyphs ") + Preferences::pGlyphsVerInfo);
  if (mode == 0) {
    popupMenu2_->setCurrentIndex(-1);
  } else if (mode == 1) {
    popupMenu1_->setCurrentIndex(-1);
  } else {
    popupMenu1_->setCurrentIndex(-1);
    popupMenu2_->setCurrentIndex(-1);
  }
  listBox1_->RemoveAllRows();
  // Resets the list's heading index to -1, as the popups' index -1 means no choice.
  listBox1_->SetHeadingIndex(-1);
  labelCID_->clear();
  labelCID_->setEnabled(false);
  labelInfo_->clear();
  labelInfo_->setEnabled(false);
  // A locked panel is emptied too: its text belonged to the old result.
  if (App* app = App::Instance(); app != nullptr && !app->InfoP.isNull()) {
    app->InfoP->SetText(QString());
  }
  glyphView_->SetGlyph(-1, false);
  RefreshGlyphView();
  labelCount_->clear();
}

void Window1::SetListSize(int size) {
  // The menu's size item shows the size even when ForSize has no step for it. Only sizes with a
  // step change the list.
  if (QAction* now = MainMenuBar::Instance().Item(QStringLiteral("ListSizeNow"))) {
    now->setText(ListSize::MenuText(size));
  }
  const std::optional<ListSize::Step> step = ListSize::ForSize(size);
  if (!step) return;
  listBox1_->SetFontSize(step->fontSize);
  listBox1_->SetDefaultRowHeight(step->rowHeight);
  listBox1_->SetColumnWidths(step->columnWidths);
}

void Window1::RefreshGlyphView() {
  glyphView_->update();
  QPalette palette = labelCID_->palette();
  const QColor color =
      Preferences::pUseDarkMode ? QColor(0xDF, 0xDF, 0xDF) : QColor(0x33, 0x33, 0x33);
  palette.setColor(QPalette::WindowText, color);
  // The disabled colour matches the normal one, so the CID label looks the same in both states.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
  labelCID_->setPalette(palette);
}

void Window1::SetEnabledIfBound(const QString& name, bool enabled) {
  // Items that this window has not bound are left as they are, whether enabled or not.
  if (!handlers_.Has(name)) return;
  if (QAction* item = MainMenuBar::Instance().Item(name)) item->setEnabled(enabled);
}

void Window1::EnableMenuItems() {
  const int fontSize = listBox1_->FontSize();
  // The size items are only ever turned on here, never off. At 11 only Bigger is enabled, at 20
  // only Smaller, and from 12 to 19 both.
  if (fontSize >= 11 && fontSize < 20)
    SetEnabledIfBound(QStringLiteral("ListBigger"), true);
  if (fontSize > 11 && fontSize <= 20)
    SetEnabledIfBound(QStringLiteral("ListSmaller"), true);
  // Editing a semantic name and exporting a PNG both need a selected row.
  const bool selected = listBox1_->SelectedRowIndex() >= 0;
  SetEnabledIfBound(QStringLiteral("SemanticNameEdit"), selected);
  SetEnabledIfBound(QStringLiteral("FileExportPNG"), selected);
  SetEnabledIfBound(QStringLiteral("SemanticNameDiff"),
                    !Preferences::pGlyphsVerInfo.isEmpty());
  // Both list exports need at least one row.
  const bool hasRows = listBox1_->RowCount() > 0;
  SetEnabledIfBound(QStringLiteral("GlyphListExportAllColumns"), hasRows);
  SetEnabledIfBound(QStringLiteral("GlyphListExportCIDOnly"), hasRows);
}

// --- Window events -----------------------------------------------------------

void Window1::Event_Open() {
  // The box shows the stored preference at open; this does not emit clicked.
  checkBoxReflectAllVORG_->setChecked(Preferences::pIsReflectAllVORG);
  WindowEx::AdjustWindow(this);
}

void Window1::Event_Activate() {
  App* app = App::Instance();
  if (app == nullptr) return;
  app->setWindowMenuStateImage();
  // Without an info panel there is nothing to feed.
  if (app->InfoP.isNull()) return;
  // The panel now asks this window for its selection, and its text is recomposed from this
  // window's selected row.
  app->InfoP->SetFeed(this);
  SetInfoToPanel();
}

void Window1::Event_Minimize() {
  if (App* app = App::Instance()) app->setWindowMenuStateImage();
}

void Window1::Event_Restore() { WindowEx::AdjustWindow(this); }

void Window1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange arrives both when activation is gained and when it is lost; only gaining it
  // makes this window the feed.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Event_Activate();
  } else if (event->type() == QEvent::WindowStateChange) {
    // WindowStateChange also comes for maximising and similar changes. wasMinimized_ makes
    // Minimize and Restore run once per real transition.
    const bool minimized = isMinimized();
    if (minimized && !wasMinimized_) Event_Minimize();
    if (!minimized && wasMinimized_) Event_Restore();
    wasMinimized_ = minimized;
  }
}

void Window1::closeEvent(QCloseEvent* event) {
  // The window list removes this window's entry; its own close request then
  // meets the close already under way.
  if (App* app = App::Instance()) app->closeThisWindow(this);
  // Accepting the close lets WA_DeleteOnClose delete the window.
  event->accept();
}

// --- Control handlers --------------------------------------------------------

void Window1::LabelCount_Open() {
  labelCount_->clear();
  // The count is shown at 10 pixels, smaller than the window's 13.
  labelCount_->setFont(FontOfSize(font(), 10));
}

void Window1::CheckBoxReflectAllVORG_Action() {
  // The preference is global, but only this window's view is redrawn here.
  Preferences::pIsReflectAllVORG = checkBoxReflectAllVORG_->isChecked();
  RefreshGlyphView();
}

// --- Menu handlers -----------------------------------------------------------

bool Window1::_ListBigger_Action() {
  // When no bigger size exists, the handler returns false and nothing changes.
  const std::optional<int> size = ListSize::Bigger(listBox1_->FontSize());
  if (!size) return false;
  SetListSize(*size);
  return true;
}

bool Window1::_ListSmaller_Action() {
  const std::optional<int> size = ListSize::Smaller(listBox1_->FontSize());
  if (!size) return false;
  SetListSize(*size);
  return true;
}

bool Window1::_ViewSwitchDarkMode_Action() {
  // The setting is flipped for all windows, but only this window is redrawn and recoloured here.
  Preferences::pUseDarkMode = !Preferences::pUseDarkMode;
  RefreshGlyphView();
  return true;
}

bool Window1::_WindowkAdjustPosition_Action() {
  WindowEx::AdjustWindow(this);
  return true;
}
