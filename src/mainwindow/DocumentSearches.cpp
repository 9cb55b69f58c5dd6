/*
 * Runs a document window's searches other than the CID field. The constructor wires the window's
 * popups and fields to the handlers. Each handler resets the window through Initialize, with a
 * Keep value naming the popup it came from. It then runs one query, reports a database failure
 * through DatabaseAlerts, and passes the rows with a ResultView to the window's ShowResult. The
 * ResultView decides sorting, selection, focus and title. This object is the window's child, so it
 * lives and dies with the window.
 */
#include "mainwindow/DocumentSearches.h"

#include <QCheckBox>
#include <QComboBox>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/InfoDB.h"
#include "mainwindow/CIDRange.h"
#include "mainwindow/CIDSearch.h"
#include "mainwindow/DocumentHost.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphSearches.h"
#include "shared/CodePoint.h"
#include "shared/DialogSeam.h"
#include "shared/Localized.h"
#include "shared/SearchField.h"

namespace {

// A list query that fails is reported as the lookups report theirs; the
// window and the user's work stay, and the next search may succeed.
bool RowsOrAlert(const GlyphQueries::Rows& found) {
  if (found.ok()) return true;
  DatabaseAlerts::ShowQueryError(found.error);
  return false;
}

}  // namespace

DocumentSearches::DocumentSearches(DocumentWindow* window)
    : QObject(window), window_(window) {
  connect(window->supplementPopup(), &QComboBox::currentIndexChanged, this,
          &DocumentSearches::SupplementPopupChanged);
  connect(window->cidListPopup(), &QComboBox::currentIndexChanged, this,
          &DocumentSearches::CidListPopupChanged);
  connect(window->codePointField(), &SearchField::pressed, this,
          &DocumentSearches::CodePointFieldPressed);
  connect(window->characterField(), &SearchField::pressed, this,
          &DocumentSearches::CharacterFieldPressed);
  connect(window->gsubField(), &SearchField::pressed, this,
          &DocumentSearches::GsubFieldPressed);
  connect(window->nameField(), &SearchField::pressed, this,
          &DocumentSearches::NameFieldPressed);
}

void DocumentSearches::SupplementPopupChanged() {
  QComboBox* popup = window_->supplementPopup();
  // Initialize sets the other popup to -1, which emits currentIndexChanged again; this guard ends
  // that second call.
  if (popup->currentIndex() == -1) return;
  // Keep::Supplement leaves this popup's choice in place, so its index is still there to read on
  // the next line.
  window_->Initialize(DocumentWindow::Keep::Supplement);
  const GlyphQueries::Rows found = GlyphSearches::Supplement(popup->currentIndex());
  if (!RowsOrAlert(found)) return;
  ResultView view;
  // Only a title is set: the rows are not sorted or selected, and the list is not focused.
  view.title = popup->currentText();
  window_->ShowResult(found.rows, view);
}

void DocumentSearches::FindCodePoint(const QString& codePoint, const QString& title) {
  const GlyphSearches::CodePointResult found = GlyphSearches::FindCodePoint(codePoint);
  // ResultViewOf sorts by CID, selects the row whose CID the search found, and focuses the list;
  // only the title differs between the two fields.
  ResultView view = CIDSearch::ResultViewOf(found.cid);
  view.title = title;
  window_->ShowResult(found.rows, view);
}

void DocumentSearches::CodePointFieldPressed() {
  window_->Initialize(DocumentWindow::Keep::Nothing);
  const QString t = GlyphSearches::NormaliseCodePoint(window_->codePointField()->text());
  // Text that normalises to nothing leaves the window reset, with its default title.
  if (t.isEmpty()) return;
  FindCodePoint(t, QStringLiteral("Code Point - U+") + t);
}

void DocumentSearches::CharacterFieldPressed() {
  window_->Initialize(DocumentWindow::Keep::Nothing);
  const QString text = window_->characterField()->text();
  if (text.isEmpty()) return;
  // Only the first character is searched; the title shows it with its code point, for example
  // "Character - [x] U+…".
  const QString c = GlyphSearches::FirstCharacter(text);
  const QString cp = CodePoint::Encode(c);
  FindCodePoint(cp, QStringLiteral("Character - [") + c + QStringLiteral("] U+") + cp);
}

void DocumentSearches::GsubFieldPressed() {
  window_->Initialize(DocumentWindow::Keep::Nothing);
  const QString t = CIDSearch::NormaliseSearchText(window_->gsubField()->text());
  if (t.isEmpty()) return;
  const GlyphQueries::Rows found = GlyphSearches::GsubFeature(t);
  // One alert for the walk, which stops at its first failing lookup.
  if (!found.ok()) DatabaseAlerts::ShowQueryError(found.error);
  // Rows found before a failing lookup are still shown, after the alert.
  if (found.rows.isEmpty()) return;
  ResultView view;
  view.sort = true;
  view.focusList = true;
  view.title = QStringLiteral("GSUB Feature - ") + t;
  window_->ShowResult(found.rows, view);
}

void DocumentSearches::NameFieldPressed() {
  window_->Initialize(DocumentWindow::Keep::Nothing);
  const QString t = CIDSearch::NormaliseSearchText(window_->nameField()->text());
  if (t.isEmpty()) return;
  const GlyphQueries::Rows found =
      GlyphSearches::Name(t, window_->addGlyphsBox()->isChecked());
  // Unlike the GSUB search, a failed name query shows no rows at all.
  if (!RowsOrAlert(found)) return;
  if (found.rows.isEmpty()) return;
  ResultView view;
  // t is captured by value, so the selection rule keeps the searched name after the handler
  // returns.
  view.select = [t](const GlyphRow& row) { return GlyphSearches::NameSelects(row, t); };
  view.focusList = true;
  view.title = QStringLiteral("Name - ") + t;
  window_->ShowResult(found.rows, view);
}

bool DocumentSearches::SemanticNameDiffAction() {
  window_->Initialize(DocumentWindow::Keep::Nothing);
  const QList<GlyphRow> rows = InfoDB::FindNameDiff();
  if (rows.isEmpty()) return false;
  // No title and no count: the window keeps its reset's.
  window_->ShowResult(rows, ResultView());
  return true;
}

void DocumentSearches::CidListPopupChanged() {
  const int row = window_->cidListPopup()->currentIndex();
  if (row == -1) return;
  // Keep::CidList keeps this popup's row and clears the supplement popup.
  window_->Initialize(DocumentWindow::Keep::CidList);
  // The row's own text: a separator row reads "-".
  const QString title = Localized::kFindList().split(QLatin1Char('\n')).value(row);
  // The title is set before the file check, so a row with no list file still retitles the window
  // and its Window-menu entry.
  window_->setWindowTitle(title);
  window_->host().RefreshWindowMenuTitle();
  const QString file = CIDRange::FileForRow(row);
  if (file.isEmpty()) return;
  const CIDRange::ListRows list = CIDRange::Find(file);
  if (list.fileError) {
    // A file that cannot be read shows a message and lists nothing; the lookup alert below is then
    // never shown.
    DialogSeam::Current().ShowMessage(QStringLiteral("Error accessing file."));
    return;
  }
  // One alert for the list, which stops at its first failing lookup.
  if (!list.lookupError.isEmpty()) DatabaseAlerts::ShowQueryError(list.lookupError);
  // A list with lookup errors is still shown when it was listed, with the rows found.
  if (!list.listed) return;
  ResultView view;
  view.focusList = true;
  view.title = title;
  // No sort is asked for, so the rows keep the order of CIDRange::Find.
  window_->ShowResult(list.rows, view);
}
