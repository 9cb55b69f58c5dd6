#pragma once

#include <QList>
#include <QString>

class DocumentWindow;
class InfoPanelView;
class QAction;
class QDialog;
class QMenuBar;

// What a document window and the tool panels need of the application: the
// window list kept in the Window menu, the shared menu bar, and the floating
// panels. The application object implements it and hands itself to every
// document window it makes; tests hand a small fake.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  // A new window counts itself and gets its Window-menu entry.
  virtual void AddDocument(DocumentWindow* window) = 0;
  // Removes the window's entry and closes it (the last one's size becomes
  // the base size of the next window).
  virtual void CloseDocument(DocumentWindow* window) = 0;
  // How many document windows were made in this run; never decreases.
  virtual int WindowCounter() const = 0;
  // Copies every document window's title into its Window-menu entry.
  virtual void RefreshWindowMenuTitle() = 0;
  // Marks the front window's entry, and minimised windows' entries.
  virtual void SetWindowMenuStateImage() = 0;

  // Makes, sizes and resets a new document window.
  virtual DocumentWindow* CreateNewWindow() = 0;
  // The open document windows in the order they were made.
  virtual QList<DocumentWindow*> DocumentWindows() const = 0;

  // The open information panel, or null.
  virtual InfoPanelView* OpenInfoPanel() const = 0;
  // Closes the open information panel, or opens one fed by feed.
  virtual void ToggleInfoPanel(DocumentWindow* feed) = 0;

  // The shared menu bar: a window attaches it to its own bar and finds its
  // items by name.
  virtual void AttachMenuBar(QMenuBar* bar) = 0;
  virtual QAction* MenuItem(const QString& name) const = 0;

  // A new name-editing sheet over window for the semantic name of cid, whose
  // list row shows name; not yet shown. Null when the host offers none.
  virtual QDialog* NewNameEditSheet(DocumentWindow& window, const QString& cid,
                                    const QString& name) {
    (void)window, (void)cid, (void)name;
    return nullptr;
  }
};
