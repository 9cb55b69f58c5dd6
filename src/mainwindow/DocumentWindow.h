#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <optional>

#include "glyphdb/GlyphRow.h"
#include "mainwindow/InfoPanelFeed.h"
#include "mainwindow/ResultView.h"
#include "mainwindow/SemanticNameLabel.h"
#include "shared/MenuHandlers.h"

class DocumentHost;
class DocumentSearches;
class GlyphView;
class GlyphBrowser;
class GlyphList;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class SearchField;
class QPushButton;
class QTableView;
class QTimer;
namespace ControlSize {
class CheckBoxSmall;
}

// The document window: one glyph list with the search fields and popups above
// it, the glyph view, the CID and semantic-name labels, the row count and the
// two buttons that open the tool panels. Its host, the application, makes
// every document window and lists it in the Window menu.
//
// The window keeps to its own settings, reset and menu state; the searches,
// the list's handlers, the selection and the exports plug in through the
// control accessors and the menu-handler table.
class DocumentWindow final : public QMainWindow,
                             public MenuContext,
                             public InfoPanelFeed {
  Q_OBJECT

 public:
  // Design size of the content, below the menu bar.
  static constexpr int kDesignWidth = 680;
  static constexpr int kDesignHeight = 600;
  static constexpr int kMinimumWidth = 680;
  static constexpr int kMinimumHeight = 500;

  // What a reset keeps of the two popups' choices.
  enum class Keep { Supplement, CidList, Nothing };

  // Builds the window at contentSize (the design size when none is given),
  // counts it, lists it in the Window menu, gives it its default title and
  // shows it in front.
  explicit DocumentWindow(DocumentHost& host, std::optional<QSize> contentSize = {});
  ~DocumentWindow() override;

  // The content size (what the window's width and height mean to the window
  // list): the window without its menu bar.
  QSize ContentSize() const;
  void SetContentSize(const QSize& size);

  DocumentHost& host() const { return host_; }

  // Resets the window to its unsearched state, keeping the choice of the
  // popup that keep names.
  void Initialize(Keep keep);
  // Applies a list size (font size, row height, column widths) for 11 to 20;
  // the View menu's size item shows any size.
  void SetListSize(int size);

  // Controls.
  GlyphView* glyphView() const { return glyphView_; }
  GlyphList* glyphList() const { return glyphList_; }
  QComboBox* supplementPopup() const { return supplementPopup_; }
  SearchField* cidField() const { return cidField_; }
  SearchField* codePointField() const { return codePointField_; }
  SearchField* characterField() const { return characterField_; }
  SearchField* gsubField() const { return gsubField_; }
  SearchField* nameField() const { return nameField_; }
  QComboBox* cidListPopup() const { return cidListPopup_; }
  QLabel* cidLabel() const { return cidLabel_; }
  SemanticNameLabel* nameLabel() const { return nameLabel_; }
  QPushButton* infoButton() const { return infoButton_; }
  QTimer* infoPanelTimer() const { return infoPanelTimer_; }
  QCheckBox* addGlyphsBox() const { return addGlyphsBox_; }
  QLabel* countLabel() const { return countLabel_; }
  QPushButton* listToolButton() const { return listToolButton_; }
  ControlSize::CheckBoxSmall* reflectAllVorgBox() const { return reflectAllVorgBox_; }

  // The name-editing sheet while it is open over this window, else null.
  QDialog* EditWin() const;

  // Menu handling: the table of this window's handlers, and its part of the
  // menu-enabling pass.
  const MenuHandlers& MenuHandlerTable() const override { return handlers_; }
  MenuHandlers& MutableMenuHandlers() { return handlers_; }
  void EnableMenuItems() override;

  // Redraws the glyph view and colours the CID label for the dark setting.
  void RefreshGlyphView();

  // Appends one row to the glyph list.
  void AddRowWithDatabaseRow(const GlyphRow& row);

  // Shows a search's rows: fills the list, then sorts, selects, focuses and
  // titles as view says. Every search shows its result through it, after
  // resetting the window.
  void ShowResult(const QList<GlyphRow>& rows, const ResultView& view);
  // Titles the window, refreshes the Window menu and writes the row count.
  void EndSearch(const QString& title);

  // The CID search of text, as Return in the CID field starts it.
  void PressedSearchFieldCID(const QString& text);

  // The glyph table changed: the selected row, the glyph view and the labels
  // show the table's values again, without a new search.
  void ReloadSelectedRow();

  // The information panel's feed: the list's selected row, assigning it again,
  // and composing the information text of the selected row.
  int FeedSelectedRowIndex() const override;
  void FeedReselectRow(int row) override;
  void SetInfoToPanel() override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void AddMenuHandlers();
  void PlaceAnchoredControls();
  void ConnectSearchAndSelection();
  void SetDefaultWindowTitle();
  int MenuBarHeight() const;
  // Enables an item only when this window serves it.
  void SetEnabledIfBound(const QString& name, bool enabled);

  // Window events.
  void Opened();
  void Activated();
  void Minimized();
  void Restored();

  // Control handlers.
  void CountLabelOpened();
  void ReflectAllVorgBoxClicked();
  // "LT": opens the List Tool panel, or closes the open one.
  void ListToolButtonClicked();

  // Menu handlers.
  bool ListBiggerAction();
  bool ListSmallerAction();
  bool ViewSwitchDarkModeAction();
  bool WindowkAdjustPositionAction();
  bool FileExportPNGAction();
  bool GlyphListExportAllColumnsAction();
  bool GlyphListExportCIDOnlyAction();
  bool SemanticNameEditAction();

  // The proof sheet of the list's first twenty glyphs on the desktop, opened
  // when written. No command reaches it; it is kept for checking the drawing.
  void MakePDF();
  friend struct DocumentWindowTestAccess;

  GlyphView* glyphView_ = nullptr;
  GlyphList* glyphList_ = nullptr;
  QComboBox* supplementPopup_ = nullptr;
  SearchField* cidField_ = nullptr;
  SearchField* codePointField_ = nullptr;
  SearchField* characterField_ = nullptr;
  SearchField* gsubField_ = nullptr;
  SearchField* nameField_ = nullptr;
  QComboBox* cidListPopup_ = nullptr;
  QLabel* cidLabel_ = nullptr;
  SemanticNameLabel* nameLabel_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QTimer* infoPanelTimer_ = nullptr;
  QCheckBox* addGlyphsBox_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QPushButton* listToolButton_ = nullptr;
  ControlSize::CheckBoxSmall* reflectAllVorgBox_ = nullptr;

  QPointer<QDialog> editWin_;
  DocumentHost& host_;
  GlyphBrowser* browser_ = nullptr;
  DocumentSearches* searches_ = nullptr;
  MenuHandlers handlers_;
  bool wasMinimized_ = false;
};
