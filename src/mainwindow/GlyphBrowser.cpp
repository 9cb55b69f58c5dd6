#include "mainwindow/GlyphBrowser.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "app/App.h"
#include "glyphdb/InfoDB.h"
#include "mainwindow/CIDSearch.h"
#include "mainwindow/CustomNSView.h"
#include "mainwindow/FontInfo.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/InfoText.h"
#include "mainwindow/Window1.h"
#include "panels/InfoPanel.h"
#include "shared/Localized.h"
#include "shared/WindowEx.h"
#include "shared/mySearchField.h"

namespace {

GlyphBrowser::PopupChooser& ChooserForTesting() {
  static GlyphBrowser::PopupChooser chooser;
  return chooser;
}

InfoPanel* OpenPanel() {
  App* app = App::Instance();
  return app != nullptr ? app->InfoP.data() : nullptr;
}

// Whether the reference font has a glyph at the CID's index. Without the
// metrics (start-up ends before a window opens when they cannot be built)
// the view draws nothing by itself, and the labels still follow.
bool FontHasGlyph(const QString& cid) {
  const KozMin* font = FontInfo::BaseFont();
  if (font == nullptr) return true;
  return cid.toLongLong() <= font->CID.size() - 1;
}

}  // namespace

GlyphBrowser::GlyphBrowser(Window1* window) : QObject(window), window_(window) {}

QString GlyphBrowser::PopupCaption(const QString& cid, const QString& lang) {
  if (lang == QLatin1String("ja")) {
    return QStringLiteral("CID+") + cid + QStringLiteral(" \u3092\u691C\u7D22");
  }
  return QStringLiteral("Find CID+") + cid;
}

void GlyphBrowser::SetPopupChooserForTesting(PopupChooser chooser) {
  ChooserForTesting() = std::move(chooser);
}

void GlyphBrowser::PressedSearchFieldCID(const QString& text) {
  window_->Initialize(-1);
  const QString cid = CIDSearch::NormaliseSearchText(text);
  if (cid.isEmpty()) return;
  FindCID(cid);
  window_->setWindowTitle(QStringLiteral("CID+") + cid);
  if (App* app = App::Instance()) app->RefreshWindowMenuTitle();
  window_->LabelCount()->setText(QString::number(window_->ListBox1()->RowCount()));
}

void GlyphBrowser::FindCID(const QString& text) {
  const QList<std::optional<GlyphRow>> found = CIDSearch::FindCIDALL(text);
  if (found.isEmpty()) return;
  QList<GlyphRow> rows;
  rows.reserve(found.size());
  for (const std::optional<GlyphRow>& row : found) {
    if (row) rows.append(*row);
  }
  GlyphList* list = window_->ListBox1();
  list->AddRowsWithDatabaseRows(rows);
  if (list->RowCount() == 0) return;
  list->SortListCID();
  list->SelectRowListCID(text);
}

void GlyphBrowser::ShowNoGlyph() {
  window_->myNSView()->SetGlyph(-1, false);
  window_->RefreshGlyphView();
  window_->LabelCID()->clear();
  window_->LabelCID()->setEnabled(false);
  window_->LabelInfo()->clear();
  window_->LabelInfo()->setEnabled(false);
  InfoPanel* panel = OpenPanel();
  if (panel != nullptr && !panel->IsLocked()) panel->SetText(QString());
}

void GlyphBrowser::ListBox1_SelectionChanged() {
  GlyphList* list = window_->ListBox1();
  const int row = list->SelectedRowIndex();
  const QString cid = row >= 0 ? list->CellTextAt(row, GlyphList::CID) : QString();
  if (row == -1 || !FontHasGlyph(cid)) {
    ShowNoGlyph();
    return;
  }
  // The vertical width class is read here, once per selection, and kept for
  // drawing: a failing query alerts now, never from inside a paint event.
  const bool proportional =
      InfoDB::FindHWithCID(cid).compare(QLatin1String("prop"), Qt::CaseInsensitive) == 0;
  window_->myNSView()->SetGlyph(cid.toLongLong(), proportional);
  window_->RefreshGlyphView();
  window_->LabelCID()->setText(QStringLiteral("CID+") + cid);
  window_->LabelCID()->setEnabled(true);
  window_->LabelInfo()->setText(InfoText::SemanticLabel(
      list->CellTextAt(row, GlyphList::SemanticName), InfoDB::FindVrt2ORGWithCID(cid)));
  window_->LabelInfo()->setEnabled(true);
  SetInfoToPanel();
}

void GlyphBrowser::SetInfoToPanel() {
  InfoPanel* panel = OpenPanel();
  if (panel == nullptr || panel->IsLocked()) return;
  panel->SetText(QString());
  const GlyphList* list = window_->ListBox1();
  const int row = list->SelectedRowIndex();
  if (row < 0) return;
  panel->SetText(InfoText::Compose(list->CellTextAt(row, GlyphList::CID),
                                   list->CellTextAt(row, GlyphList::CMap),
                                   panel->IsSkipAALT(), InfoText::DatabaseLookups()));
}

void GlyphBrowser::ShowPopuupMenuInListbox() {
  const GlyphList* list = window_->ListBox1();
  const int row = list->SelectedRowIndex();
  if (row < 0) return;
  const QString cid = list->CellTextAt(row, GlyphList::CID);
  QMenu menu;
  menu.addAction(PopupCaption(cid, Localized::kLang()));
  const PopupChooser& chooser = ChooserForTesting();
  QAction* chosen = chooser ? chooser(menu) : menu.exec(QCursor::pos());
  if (chosen == nullptr) return;
  App* app = App::Instance();
  if (app == nullptr) return;
  Window1* w = app->createNewWindow();
  w->SearchFieldCID()->setText(cid);
  w->PressedSearchFieldCID(cid);
}

void GlyphBrowser::PushButton1_Action() { window_->ShowInfoPanelTimer()->start(); }

bool GlyphBrowser::_WindowInfoPanel_Action() {
  PushButton1_Action();
  return true;
}

void GlyphBrowser::ShowInfoPanelTimer_Action() {
  ShowInfoPanel();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void GlyphBrowser::ShowInfoPanel() {
  if (InfoPanel* open = OpenPanel()) {
    open->close();
    return;
  }
  App* app = App::Instance();
  if (app == nullptr) return;
  app->ShowInfoPanel();
  InfoPanel* panel = OpenPanel();
  if (panel == nullptr) return;
  panel->SetFeed(window_);
  WindowEx::AdjustWindow(panel);
  // The window that opens the panel fills it now rather than waiting for an
  // activation that the window manager may not send.
  SetInfoToPanel();
}
