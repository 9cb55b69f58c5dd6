#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/MenuHandlers.h"

class QWidget;
class Window1;
class InfoPanel;
class ListToolPanel;
class WindowMenuItem;

// The application object: the start-up and shut-down sequence, the
// application's menu handlers and menu state, the list of open document
// windows (kept as the Window menu's entries) and the two floating panels.
// One exists while the application runs; App::Instance() reaches it.
class App final : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kVersion = "2.4.1";

  // Builds the shared menu bar and binds the application's menu handlers.
  App();
  ~App() override;

  // The application object, or null when none exists.
  static App* Instance();

  // Open, then NewDocument. False when a Quit alert ended the start-up: the
  // preferences are saved and no document window was opened.
  bool Start();
  // The whole run: Start, the event loop, Close. The process's exit code: 0
  // after a Quit alert (during start-up the loop never runs).
  int Exec();

  // The platform's events.
  void Open();
  void NewDocument();
  void EnableMenuItems();
  // Saves the preferences and ends the event loop; runs once.
  void Close();
  bool IsClosed() const { return closed_; }

  // Window list.
  Window1* createNewWindow();
  void closeThisWindow(QWidget* w);
  QWidget* frontmostDocumentWindow() const;
  void setWindowMenuStateImage();
  void RefreshWindowMenuTitle();
  Window1* FrontmostWindow1() const;
  QList<Window1*> GetAllWindow1() const;

  // Shows the information panel; when none is open, makes one at the
  // remembered frame with the remembered Skip-aalt state and keeps it in InfoP.
  void ShowInfoPanel();

  // The document entries of the Window menu, in the order of creation.
  QList<WindowMenuItem*> DocumentEntries() const;

  const MenuHandlers& Handlers() const { return handlers_; }

  // Window-list state.
  int windowCounter = 0;
  int windowMenuDefaultUbound = 0;
  QPointer<Window1> w;
  QPointer<InfoPanel> InfoP;
  QPointer<ListToolPanel> ListToolP;
  int ListToolCounter = 0;

  // The template-date report and the reset of the glyph database.
  bool _DevelopCheckVerOrgDB_Action();
  bool _FileResetDatabaseFiletoOriginal_Action();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMenuHandlers();
  void localizeMenuText();
  void terminate();
  void QuitWhenNothingIsOpen();

  bool _AppAbout_Action();
  bool _FileNew_Action();
  bool _DefaultSize_Action(int index);
  bool _HelpAJ1_Action();
  bool _HelpCMap_Action();
  bool _FileShowDatabaseFileinFinder_Action();
  bool _DevelopShowOriginalDBFileinFinder_Action();
  bool _DevelopShowAlways_Action();

  MenuHandlers handlers_;
  bool closed_ = false;
  bool started_ = false;  // the first document window was opened
};
