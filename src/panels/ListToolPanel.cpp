#include "panels/ListToolPanel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

#include "mainwindow/DocumentHost.h"
#include "mainwindow/DocumentWindow.h"
#include "panels/ListSearch.h"
#include "panels/ListToolText.h"
#include "platform/FloatingPanel.h"
#include "shared/BusyCursor.h"
#include "shared/General.h"
#include "shared/Localized.h"
#include "shared/Preferences.h"
#include "shared/SettingButton.h"
#include "shared/TextArea.h"
#include "shared/TextFile.h"

namespace {

// Places in the panel's design size (280 x 400); the text area keeps its
// distance to all four edges, the gear to the right edge.
constexpr QSize kDesignSize(280, 400);
constexpr QRect kListText(-1, 38, 282, 350);
constexpr QRect kSearchButton(9, 10, 80, 20);
constexpr QRect kToolsButton(255, 10, 20, 20);
constexpr QRect kKindPopup(101, 10, 145, 20);

}  // namespace

ListToolPanel::ListToolPanel(DocumentHost& host, QWidget* parent)
    : QWidget(parent, FloatingPanel::Flags(/*minimizeButton=*/true)), host_(host) {
  // Floats above the document windows once FloatingPanel::Float() placed it;
  // dialogs stay above it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Localized::List_Tool());
  resize(kDesignSize);
  setMinimumSize(280, 150);
  setMaximumSize(32000, 32000);

  listText_ = new TextArea(this);
  listText_->setObjectName(QStringLiteral("TextArea1"));
  listText_->setTabChangesFocus(true);
  listText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  listText_->SetFixedPitchFont(11);
  // Long lines run on; the area scrolls sideways instead.
  listText_->SetLineWrap(false);
  connect(listText_, &TextArea::textChanged, this, &ListToolPanel::ListTextChanged);

  searchButton_ = new QPushButton(Localized::kSearch(), this);
  searchButton_->setObjectName(QStringLiteral("PushButton1"));
  searchButton_->setAutoDefault(false);
  searchButton_->setEnabled(false);
  connect(searchButton_, &QPushButton::clicked, this,
          &ListToolPanel::SearchButtonClicked);

  toolsButton_ = new SettingButton(this);
  toolsButton_->setObjectName(QStringLiteral("SettingButton1"));
  toolsButton_->setFocusPolicy(Qt::NoFocus);
  // A press with Ctrl held (CommandkeyAction) does nothing here.
  connect(toolsButton_, &SettingButton::Action, this, &ListToolPanel::ToolsButtonPressed);

  kindPopup_ = new QComboBox(this);
  kindPopup_->setObjectName(QStringLiteral("PopupMenuKind"));
  kindPopup_->addItems(
      {QStringLiteral("CID"), QStringLiteral("Code point"), QStringLiteral("Character")});
  kindPopup_->setCurrentIndex(ListToolText::kKindCid);

  setTabOrder(listText_, searchButton_);
  setTabOrder(searchButton_, kindPopup_);
}

int ListToolPanel::Kind() const { return kindPopup_->currentIndex(); }

void ListToolPanel::SetKind(int kind) { kindPopup_->setCurrentIndex(kind); }

void ListToolPanel::ListTextChanged() {
  searchButton_->setEnabled(!listText_->toPlainText().isEmpty());
}

void ListToolPanel::SearchButtonClicked() {
  // The window is open, titled and counted before the lines are read, so a
  // list that finds nothing leaves an empty window showing the count 0.
  DocumentWindow* window = host_.CreateNewWindow();
  if (!window) return;
  const int number = host_.NextListToolNumber();
  const QList<GlyphRow> rows = ListSearch::Find(listText_->toPlainText(), Kind());
  ResultView view;
  view.title = ListSearch::WindowTitle(number);
  window->ShowResult(rows, view);
}

void ListToolPanel::ToolsButtonPressed() {
  const int kind = Kind();
  QMenu menu(this);
  for (const ListToolText::MenuItem& item :
       ListToolText::ToolsMenu(kind, !listText_->toPlainText().isEmpty())) {
    if (item.tag == ListToolText::kTagSeparator) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(item.caption);
    action->setData(item.tag);
    action->setEnabled(item.enabled);
  }
  const QPoint corner =
      ListToolText::ToolsMenuCorner(mapToGlobal(QPoint(0, 0)), toolsButton_->geometry());
  const QAction* chosen = menu.exec(corner);
  if (chosen) RunTool(chosen->data().toInt());
}

void ListToolPanel::RunTool(int tag) {
  using namespace ListToolText;
  if (tag == kTagReadFile) {
    ReadFile();
    return;
  }
  BusyCursor busy;
  const QString text = listText_->toPlainText();
  const int kind = Kind();
  const bool listKind = kind == kKindCid || kind == kKindCodePoint;
  if (tag == kTagRemoveDuplicates) {
    listText_->SetSolvedText(RemoveDuplicate(text));
    return;
  }
  if (!listKind) return;
  if (tag == kTagSort) {
    listText_->SetSolvedText(kind == kKindCid ? SortCID(text) : SortCodePoint(text));
    return;
  }
  if (tag != kTagGenerate) return;
  const Result result = kind == kKindCid ? GenerateSerialNumberCID(text)
                                         : GenerateSerialNumberCodePoint(text);
  if (!result.ok()) {
    busy.End();
    General::ShowAlertOK(result.error, QString(), this);
    return;
  }
  listText_->SetSolvedText(result.text);
}

void ListToolPanel::ReadFile() {
  const QString path = General::ShowOpenPanel(QString());
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  // Only now: the dialog is used with the ordinary cursor.
  BusyCursor busy;
  // A file that is not valid UTF-8 is refused rather than read as a text of
  // replacement characters.
  const TextFile::Content content = TextFile::Read(path, TextFile::Utf8::Strict);
  if (!content.ok()) {
    busy.End();
    // The message is a fixed English text in every language; the reason under
    // it says what was wrong with the file.
    General::ShowAlertOK(QStringLiteral("Error accessing file."), content.error, this);
    return;
  }
  General::NoteFileUsed(path);
  // Through the undoable setter, so that a file read over a list can be taken
  // back like any other tool.
  listText_->SetSolvedText(ListToolText::FileText(TextFile::SplitLines(content.text)));
}

void ListToolPanel::closeEvent(QCloseEvent* event) {
  const QRect frame = geometry();
  Preferences::pListToolPanelXYWH = {frame.x(), frame.y(), frame.width(), frame.height()};
  Preferences::pListToolKind = Kind();
  event->accept();
  emit Closed();
}

void ListToolPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int dw = width() - kDesignSize.width();
  const int dh = height() - kDesignSize.height();
  listText_->setGeometry(kListText.adjusted(0, 0, dw, dh));
  searchButton_->setGeometry(kSearchButton);
  toolsButton_->setGeometry(kToolsButton.translated(dw, 0));
  kindPopup_->setGeometry(kKindPopup);
}
