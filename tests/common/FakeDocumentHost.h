#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>

#include "mainwindow/DocumentHost.h"

// A host for document windows without the application: it counts and lists
// the windows, keeps a named action per menu item asked for, and records what
// the windows ask of it.
class FakeDocumentHost : public DocumentHost {
 public:
  FakeDocumentHost() = default;
  ~FakeDocumentHost() override;

  void AddDocument(DocumentWindow* window) override;
  void CloseDocument(DocumentWindow* window) override;
  int WindowCounter() const override { return counter; }
  void RefreshWindowMenuTitle() override { ++titleRefreshes; }
  void SetWindowMenuStateImage() override {}
  DocumentWindow* CreateNewWindow() override;
  QList<DocumentWindow*> DocumentWindows() const override;
  InfoPanelView* OpenInfoPanel() const override { return panel; }
  void ToggleInfoPanel(DocumentWindow* feed) override { toggledBy.append(feed); }
  void AttachMenuBar(QMenuBar*) override {}
  QAction* MenuItem(const QString& name) const override;

  int counter = 0;
  int titleRefreshes = 0;
  InfoPanelView* panel = nullptr;
  QList<DocumentWindow*> toggledBy;

 private:
  QList<QPointer<DocumentWindow>> windows_;
  mutable QHash<QString, std::shared_ptr<QAction>> items_;
};
