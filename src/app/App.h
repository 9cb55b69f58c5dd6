#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "mainwindow/DocumentHost.h"
#include "shared/MenuHandlers.h"

class QWidget;
class DocumentWindow;
class SingleInstance;
class InfoPanel;
class ListToolPanel;
class WindowMenuItem;

// The application object: the start-up and shut-down sequence, the
// application's menu handlers and menu state, the list of open document
// windows (kept as the Window menu's entries) and the two floating panels.
// One exists while the application runs; App::Instance() reaches it.
class App final : public QObject, public DocumentHost {
  Q_OBJECT

 public:
  static constexpr const char* kVersion = "2.4.1";
  // The name the user reads (About item, About box, untitled dialogs). The
  // preferences file and the data folder keep the executable's name.
  static constexpr const char* kDisplayName = "Varentis";

  // Builds the shared menu bar and binds the application's menu handlers.
  App();
  ~App() override;

  // The application object, or null when none exists.
  static App* Instance();

  // Test-only: every module of a run (quit request, preferences, glyph
  // database, tools, base-font metrics, menu bar) back at its start.
  static void ResetModulesForTesting();

  // Open, then NewDocument. False when a Quit alert ended the start-up: the
  // preferences are saved and no document window was opened.
  bool Start();
  // The whole run: Start, the event loop, Close. The process's exit code: 0
  // after a Quit alert (during start-up the loop never runs). A start on a
  // data folder that a running instance holds hands over to it and ends
  // without touching the folder's files.
  int Exec();

  // A later start of the application asked for a window: a new document
  // window opens in front. False, with no window, once the application is
  // quitting: the later start then waits to start by itself.
  bool AnotherStart();

  // "Varentis is already running." and what to do, for the start that cannot
  // reach the running instance.
  static QString kAlready_running(const QString& lang = {});
  static QString Use_its_window_or_quit_it_first(const QString& lang = {});
  // For the instance that cannot listen for later starts; %1 is the reason.
  static QString Starting_Varentis_again_will_not_open_a_window_here(
      const QString& lang = {});
  static QString The_local_socket_could_not_be_made(const QString& lang = {});

  // The platform's events.
  void Open();
  void NewDocument();
  void EnableMenuItems();
  // Saves the preferences and ends the event loop; runs once.
  void Close();
  bool IsClosed() const { return closed_; }

  // Window list.
  DocumentWindow* createNewWindow();
  void closeThisWindow(QWidget* w);
  QWidget* frontmostDocumentWindow() const;
  void setWindowMenuStateImage();
  DocumentWindow* FrontmostWindow1() const;
  QList<DocumentWindow*> GetAllWindow1() const;

  // Shows the information panel; when none is open, makes one at the
  // remembered frame with the remembered Skip-aalt state and keeps it in InfoP.
  // Opens the information panel (or shows the open one), floating above
  // owner, or above the frontmost document window when owner is null.
  void ShowInfoPanel(QWidget* owner = nullptr);

  // Opens the List Tool panel at the remembered frame with the remembered
  // kind and keeps it in ListToolP; closes it when one is shown, and brings a
  // minimised one back. A panel without a frame of the user's opens beside
  // the front document window.
  void ShowListToolPanel() override;
  int NextListToolNumber() override { return ++ListToolCounter; }

  // What the document windows ask of the application.
  void AddDocument(DocumentWindow* window) override;
  void CloseDocument(DocumentWindow* window) override;
  int WindowCounter() const override { return windowCounter; }
  void RefreshWindowMenuTitle() override;
  void SetWindowMenuStateImage() override { setWindowMenuStateImage(); }
  DocumentWindow* CreateNewWindow() override { return createNewWindow(); }
  QList<DocumentWindow*> DocumentWindows() const override { return GetAllWindow1(); }
  InfoPanelView* OpenInfoPanel() const override;
  void ToggleInfoPanel(DocumentWindow* feed) override;
  void AttachMenuBar(QMenuBar* bar) override;
  QAction* MenuItem(const QString& name) const override;
  QDialog* NewNameEditSheet(DocumentWindow& window, const QString& cid,
                            const QString& name) override;

  // The document entries of the Window menu, in the order of creation.
  QList<WindowMenuItem*> DocumentEntries() const;

  const MenuHandlers& Handlers() const { return handlers_; }

  // Window-list state.
  int windowCounter = 0;
  int windowMenuDefaultUbound = 0;
  QPointer<DocumentWindow> w;
  QPointer<InfoPanel> InfoP;
  QPointer<ListToolPanel> ListToolP;
  int ListToolCounter = 0;

  // Every open window shows its selected glyph as the changed table has it,
  // and the information panel its feeding window's.
  void GlyphTableChanged();

  // The template-date report and the reset of the glyph database.
  bool DevelopCheckVerOrgDBAction();
  bool FileResetDatabaseFiletoOriginalAction();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMenuHandlers();
  void localizeMenuText();
  void terminate();
  // The size of the window in front becomes the next run's first size.
  void RememberBaseSize();
  void QuitWhenNothingIsOpen();
  // Holds the data folder for this run; false when another running instance
  // holds it and this start is to end.
  bool ClaimDataFolder();
  // Answers later starts from now on; says so when it cannot.
  void ListenForLaterStarts();

  bool AppAboutAction();
  bool FileNewAction();
  bool DefaultSizeAction(int index);
  bool HelpAJ1Action();
  bool HelpCMapAction();
  bool FileShowDatabaseFileinFinderAction();
  bool DevelopShowOriginalDBFileinFinderAction();
  bool DevelopShowAlwaysAction();

  MenuHandlers handlers_;
  std::unique_ptr<SingleInstance> instance_;
  bool closed_ = false;
  bool started_ = false;  // the first document window was opened
};
