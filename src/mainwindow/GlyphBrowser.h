#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class DocumentWindow;

// The road of a search in a document window: the CID search fills the glyph
// list and selects the CID's row; the selection shows the glyph, fills the
// CID and semantic-name labels and composes the information text into the
// information panel; the "i" button and the Info Panel command toggle that
// panel through the window's one-shot timer. The window owns one and routes
// its controls' events here.
class GlyphBrowser : public QObject {
  Q_OBJECT

 public:
  explicit GlyphBrowser(DocumentWindow* window);

  // The whole CID search of the text typed into the CID field.
  void PressedSearchFieldCID(const QString& text);
  // Fills the list with the CID's rows and relatives, sorts and selects.
  void FindCID(const QString& text);

  // The selection handling of the glyph list.
  void GlyphListSelectionChanged();

  // After the glyph table changed: the selected row, the glyph view and the
  // labels take the table's values again. The information panel is left to
  // the window that feeds it.
  void ReloadSelectedRow();

  // Composes the information text of the selected row into the open,
  // unlocked information panel.
  void SetInfoToPanel();

  // The "Find CID+" popup over the selected row.
  void ShowPopupMenuInList();

  // The "i" button and the Info Panel command: start the one-shot timer.
  void InfoButtonClicked();
  bool WindowInfoPanelAction();
  void InfoPanelTimerFired();

  // The popup's one item for cid in the language whose code is lang.
  static QString PopupCaption(const QString& cid, const QString& lang);

  // Test-only: answers the popup instead of the user (nullptr: no choice).
  using PopupChooser = std::function<QAction*(QMenu& menu)>;
  static void SetPopupChooserForTesting(PopupChooser chooser);

 private:
  void ShowInfoPanel();
  // The glyph view and the labels for the selected row; false when there is
  // no glyph to show.
  bool ShowSelectedGlyph();
  void ShowNoGlyph();

  DocumentWindow* window_;
};
