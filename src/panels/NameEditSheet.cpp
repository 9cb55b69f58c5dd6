#include "panels/NameEditSheet.h"

#include <QMenuBar>
#include <QPushButton>

#include "glyphdb/DatabaseAlerts.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/SemanticNames.h"
#include "glyphdb/TableChanges.h"
#include "mainwindow/DocumentHost.h"
#include "mainwindow/DocumentWindow.h"
#include "mainwindow/GlyphList.h"
#include "shared/General.h"
#include "shared/Localized.h"
#include "shared/TextArea.h"

namespace {

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setGeometry(geometry);
  // Return belongs to the text: no button presses itself on it.
  button->setAutoDefault(false);
  button->setDefault(false);
  // A click leaves the keyboard with the text, so Ctrl+Z right after Remove
  // Unusable undoes it; Tab still reaches the buttons.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

NameEditSheet::NameEditSheet(DocumentWindow& window, const QString& cid,
                             const QString& name)
    : QDialog(&window), w_(&window), cid_(cid), nameOrg_(name) {
  setWindowTitle(QString());
  setFixedSize(kWidth, kHeight);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  CreateControls();
  // A plain assignment: Undo does not take the opening name away.
  nameText_->setPlainText(name);
  nameText_->moveCursor(QTextCursor::End);
  NameTextChanged();
  nameText_->setFocus();
  PlaceOverWindow();
}

DocumentWindow* NameEditSheet::w() const { return w_.data(); }

void NameEditSheet::CreateControls() {
  nameText_ = new TextArea(this);
  nameText_->setObjectName(QStringLiteral("TextArea1"));
  nameText_->setGeometry(20, 20, 610, 100);
  nameText_->SetSystemFont(27);
  nameText_->setTabChangesFocus(true);
  nameText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One line for the name, scrolled sideways when it is long.
  nameText_->SetLineWrap(false);

  saveButton_ =
      MakeButton(this, "PushButton1", Localized::kSave(), QRect(550, 132, 80, 20));
  saveButton_->setEnabled(false);
  cancelButton_ =
      MakeButton(this, "PushButton2", Localized::kCancel(), QRect(458, 132, 80, 20));
  removeUnusableButton_ = MakeButton(this, "PushButton3", Localized::Remove_Unusable(),
                                     QRect(20, 132, 140, 20));

  setTabOrder(nameText_, saveButton_);
  setTabOrder(saveButton_, cancelButton_);
  setTabOrder(cancelButton_, removeUnusableButton_);

  connect(nameText_, &TextArea::textChanged, this, &NameEditSheet::NameTextChanged);
  connect(saveButton_, &QPushButton::clicked, this, &NameEditSheet::SaveButtonClicked);
  // Escape rejects the dialog as well.
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(removeUnusableButton_, &QPushButton::clicked, this,
          &NameEditSheet::RemoveUnusableButtonClicked);
}

// Like a sheet: centred over the window, just below its menu bar.
void NameEditSheet::PlaceOverWindow() {
  if (w_.isNull()) return;
  const QRect frame = w_->geometry();
  const int menuHeight = w_->menuBar() != nullptr ? w_->menuBar()->height() : 0;
  move(frame.x() + (frame.width() - kWidth) / 2, frame.y() + menuHeight);
}

void NameEditSheet::NameTextChanged() {
  saveButton_->setEnabled(SemanticNames::CanSave(nameText_->SolvedText(), nameOrg_));
}

void NameEditSheet::SaveButtonClicked() {
  using Outcome = SemanticNames::SaveResult::Outcome;
  const QString name = nameText_->SolvedText();
  const SemanticNames::SaveResult result = SemanticNames::Save(InfoDB::DB(), cid_, name);
  switch (result.outcome) {
    case Outcome::NameInUse:
      General::ShowAlertOK(Localized::The_name_is_used_by_other_CIDs(),
                           QStringLiteral("CID+") + result.otherCid, this);
      return;
    case Outcome::NameCheckFailed:
      // Nothing was written; the sheet stays for another try or Cancel.
      DatabaseAlerts::ShowQueryError(result.error);
      return;
    case Outcome::DatabaseError:
      // The table and the lists keep the old name.
      DatabaseAlerts::ShowBulkError(result.error);
      break;
    case Outcome::Saved:
      if (!w_.isNull()) {
        for (DocumentWindow* window : w_->host().DocumentWindows()) {
          window->glyphList()->SetSemanticName(cid_, name);
        }
      }
      TableChanges::Notify();
      break;
  }
  accept();
}

void NameEditSheet::RemoveUnusableButtonClicked() {
  nameText_->SetSolvedText(SemanticNames::RemoveUnusable(nameText_->SolvedText()));
}
