#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include "app/MenuHandlers.h"
#include "panels/InfoPanelFeed.h"

class CustomNSView;
class GlyphBrowser;
class GlyphList;
struct GlyphRow;
class QCheckBox;
class QComboBox;
class QLabel;
class mySearchField;
class QPushButton;
class QTableView;
class QTimer;
namespace ControlSize {
class CheckBoxSmall;
}

// The document window: one glyph list with the search fields and popups above
// it, the glyph view, the CID and semantic-name labels, the row count and the
// two buttons that open the tool panels. The application object makes every
// document window (App::createNewWindow) and lists it in the Window menu.
//
// The window keeps to its own settings, reset and menu state; the searches,
// the list's handlers, the selection and the exports plug in through the
// control accessors and the menu-handler table.
class Window1 final : public QMainWindow, public MenuContext, public InfoPanelFeed {
  Q_OBJECT

 public:
  // Design size of the content, below the menu bar.
  static constexpr int kDesignWidth = 680;
  static constexpr int kDesignHeight = 600;
  static constexpr int kMinimumWidth = 680;
  static constexpr int kMinimumHeight = 500;

  // Builds the window, counts it, lists it in the Window menu, gives it its
  // default title and shows it in front.
  Window1();
  ~Window1() override;

  // The content size (what the window's width and height mean to the window
  // list): the window without its menu bar.
  QSize ContentSize() const;
  void SetContentSize(const QSize& size);

  // Resets the window to its unsearched state. Mode 0 keeps the supplement
  // popup's choice, mode 1 the CID-list popup's; any other mode clears both.
  void Initialize(int mode);
  // Applies a list size (font size, row height, column widths) for 11 to 20;
  // the View menu's size item shows any size.
  void SetListSize(int size);

  // Controls.
  CustomNSView* GlyphView() const { return glyphView_; }
  CustomNSView* myNSView() const { return glyphView_; }
  GlyphList* ListBox1() const { return listBox1_; }
  QComboBox* PopupMenu1() const { return popupMenu1_; }
  mySearchField* SearchFieldCID() const { return searchFieldCID_; }
  mySearchField* SearchField2() const { return searchField2_; }
  mySearchField* SearchField3() const { return searchField3_; }
  mySearchField* SearchField5() const { return searchField5_; }
  mySearchField* SearchField4() const { return searchField4_; }
  QComboBox* PopupMenu2() const { return popupMenu2_; }
  QLabel* LabelCID() const { return labelCID_; }
  QLabel* LabelInfo() const { return labelInfo_; }
  QPushButton* PushButton1() const { return pushButton1_; }
  QTimer* ShowInfoPanelTimer() const { return showInfoPanelTimer_; }
  QCheckBox* CheckBoxAddGlyphs() const { return checkBoxAddGlyphs_; }
  QLabel* LabelCount() const { return labelCount_; }
  QPushButton* PushButton2() const { return pushButton2_; }
  ControlSize::CheckBoxSmall* CheckBoxReflectAllVORG() const {
    return checkBoxReflectAllVORG_;
  }

  // Menu handling: the table of this window's handlers, and its part of the
  // menu-enabling pass.
  const MenuHandlers& MenuHandlerTable() const override { return handlers_; }
  MenuHandlers& MutableMenuHandlers() { return handlers_; }
  void EnableMenuItems() override;

  // Redraws the glyph view and colours the CID label for the dark setting.
  void RefreshGlyphView();

  // Appends one row to the glyph list; the searches and the List Tool fill the
  // list through it (ListBox1()->AddRowsWithDatabaseRows appends many at once).
  void AddRowWithDatabaseRow(const GlyphRow& row);

  // The CID search of text, as Return in the CID field starts it.
  void PressedSearchFieldCID(const QString& text);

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
  void Event_Open();
  void Event_Activate();
  void Event_Minimize();
  void Event_Restore();

  // Control handlers.
  void LabelCount_Open();
  void CheckBoxReflectAllVORG_Action();

  // Menu handlers.
  bool _ListBigger_Action();
  bool _ListSmaller_Action();
  bool _ViewSwitchDarkMode_Action();
  bool _WindowkAdjustPosition_Action();

  CustomNSView* glyphView_ = nullptr;
  GlyphList* listBox1_ = nullptr;
  QComboBox* popupMenu1_ = nullptr;
  mySearchField* searchFieldCID_ = nullptr;
  mySearchField* searchField2_ = nullptr;
  mySearchField* searchField3_ = nullptr;
  mySearchField* searchField5_ = nullptr;
  mySearchField* searchField4_ = nullptr;
  QComboBox* popupMenu2_ = nullptr;
  QLabel* labelCID_ = nullptr;
  QLabel* labelInfo_ = nullptr;
  QPushButton* pushButton1_ = nullptr;
  QTimer* showInfoPanelTimer_ = nullptr;
  QCheckBox* checkBoxAddGlyphs_ = nullptr;
  QLabel* labelCount_ = nullptr;
  QPushButton* pushButton2_ = nullptr;
  ControlSize::CheckBoxSmall* checkBoxReflectAllVORG_ = nullptr;

  GlyphBrowser* browser_ = nullptr;
  MenuHandlers handlers_;
  bool wasMinimized_ = false;
};
