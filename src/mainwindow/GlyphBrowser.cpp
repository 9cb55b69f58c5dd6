/*
 * Drives a document window's glyph display from its list. A CID search resets the window and hands
 * CIDSearch's rows to ShowResult. Each selection change refreshes the glyph view and the CID and
 * semantic-name labels, then the information panel. The popup opens a new window for the selected
 * CID, and the info button toggles the panel through the window's timer. Every step reaches
 * controls through the window pointer it was built with, and ShowSelectedGlyph is the step shared
 * by selection and reload.
 */
#include "mainwindow/GlyphBrowser.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "glyphdb/InfoDB.h"
#include "mainwindow/CIDSearch.h"
#include "mainwindow/DocumentHost.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/FontInfo.h"
#include "mainwindow/GlyphList.h"
#include "mainwindow/GlyphView.h"
#include "mainwindow/InfoPanelView.h"
#include "mainwindow/InfoText.h"
#include "shared/Localized.h"
#include "shared/SearchField.h"

namespace {

// A function-local static holding the test chooser; while it is empty, the real popup runs at the
// cursor.
GlyphBrowser::PopupChooser& ChooserForTesting() {
  static GlyphBrowser::PopupChooser chooser;
  return chooser;
}

// Whether the reference font has a glyph at the CID's index. Without the
// metrics (start-up ends before a window opens when they cannot be built)
// the view draws nothing by itself, and the labels still follow.
bool FontHasGlyph(const QString& cid) {
  const BaseFontMetrics* font = FontInfo::BaseFont();
  if (font == nullptr) return true;
  // A CID is drawable when it is at most the last index of the CID list: with 100 entries, CID 99
  // passes and CID 100 does not.
  return cid.toLongLong() <= font->CID.size() - 1;
}

}  // namespace

GlyphBrowser::GlyphBrowser(DocumentWindow* window) : QObject(window), window_(window) {}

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
  // The window is reset before the text is checked, so text that yields no CID still leaves a
  // blank window.
  window_->Initialize(DocumentWindow::Keep::Nothing);
  const QString cid = CIDSearch::NormaliseSearchText(text);
  if (cid.isEmpty()) return;
  ResultView view = CIDSearch::ResultViewOf(cid);
  // The title uses the normalised CID, not the text as typed.
  view.title = QStringLiteral("CID+") + cid;
  window_->ShowResult(CIDSearch::FindCID(cid), view);
}

void GlyphBrowser::FindCID(const QString& text) {
  window_->ShowResult(CIDSearch::FindCID(text), CIDSearch::ResultViewOf(text));
}

void GlyphBrowser::ShowNoGlyph() {
  window_->glyphView()->SetGlyph(-1, false);
  window_->RefreshGlyphView();
  window_->cidLabel()->clear();
  window_->cidLabel()->setEnabled(false);
  window_->nameLabel()->ShowText(QString());
  window_->nameLabel()->setEnabled(false);
}

void GlyphBrowser::GlyphListSelectionChanged() {
  if (ShowSelectedGlyph()) {
    SetInfoToPanel();
    return;
  }
  // Without a glyph to show, an open and unlocked panel is cleared rather than composed.
  InfoPanelView* panel = window_->host().OpenInfoPanel();
  if (panel != nullptr && !panel->IsLocked()) panel->SetText(QString());
}

void GlyphBrowser::ReloadSelectedRow() {
  GlyphList* list = window_->glyphList();
  const int row = list->SelectedRowIndex();
  // With no selection there is nothing to reload, and the view stays as it was.
  if (row < 0) return;
  // A row that the table no longer holds keeps what it showed.
  if (const std::optional<GlyphRow> fresh =
          InfoDB::FindDatabaseRowWithCID(list->RowAt(row).cid)) {
    list->SetRowsOfCID(*fresh);
  }
  ShowSelectedGlyph();
}

bool GlyphBrowser::ShowSelectedGlyph() {
  GlyphList* list = window_->glyphList();
  const int row = list->SelectedRowIndex();
  const QString cid = row >= 0 ? list->RowAt(row).cid : QString();
  // A missing selection and a CID beyond the font both end in the blank view. The false result
  // tells the caller not to compose panel text.
  if (row == -1 || !FontHasGlyph(cid)) {
    ShowNoGlyph();
    return false;
  }
  // The vertical width class is read here, once per selection, and kept for
  // drawing: a failing query alerts now, never from inside a paint event.
  const bool proportional =
      InfoDB::FindHWithCID(cid).compare(QLatin1String("prop"), Qt::CaseInsensitive) == 0;
  window_->glyphView()->SetGlyph(cid.toLongLong(), proportional);
  window_->RefreshGlyphView();
  window_->cidLabel()->setText(QStringLiteral("CID+") + cid);
  window_->cidLabel()->setEnabled(true);
  window_->nameLabel()->ShowText(
      InfoText::SemanticLabel(list->RowAt(row).name, InfoDB::FindVrt2ORGWithCID(cid)));
  window_->nameLabel()->setEnabled(true);
  return true;
}

void GlyphBrowser::SetInfoToPanel() {
  InfoPanelView* panel = window_->host().OpenInfoPanel();
  if (panel == nullptr || panel->IsLocked()) return;
  // Cleared before the row is checked, so the panel is left blank when nothing is selected.
  panel->SetText(QString());
  const GlyphList* list = window_->glyphList();
  const int row = list->SelectedRowIndex();
  if (row < 0) return;
  const GlyphRow& selected = list->RowAt(row);
  panel->SetText(InfoText::Compose(selected.cid, selected.cmap, panel->IsSkipAALT(),
                                   InfoText::DatabaseLookups()));
}

void GlyphBrowser::ShowPopupMenuInList() {
  const GlyphList* list = window_->glyphList();
  const int row = list->SelectedRowIndex();
  if (row < 0) return;
  const QString cid = list->RowAt(row).cid;
  QMenu menu;
  menu.addAction(PopupCaption(cid, Localized::kLang()));
  const PopupChooser& chooser = ChooserForTesting();
  // A test chooser answers in place of the modal menu. A null action means the popup was
  // dismissed, and no window opens.
  QAction* chosen = chooser ? chooser(menu) : menu.exec(QCursor::pos());
  if (chosen == nullptr) return;
  // The search runs in a fresh window. The CID is also written into that window's field, so the
  // field matches the result.
  DocumentWindow* w = window_->host().CreateNewWindow();
  w->cidField()->setText(cid);
  w->PressedSearchFieldCID(cid);
}

// The panel is not toggled during the click; InfoPanelTimerFired toggles it when the timer fires.
void GlyphBrowser::InfoButtonClicked() { window_->infoPanelTimer()->start(); }

bool GlyphBrowser::WindowInfoPanelAction() {
  InfoButtonClicked();
  return true;
}

void GlyphBrowser::InfoPanelTimerFired() {
  ShowInfoPanel();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void GlyphBrowser::ShowInfoPanel() { window_->host().ToggleInfoPanel(window_); }
