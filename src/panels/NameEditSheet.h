#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class DocumentWindow;
class QPushButton;
class TextArea;

// The sheet that edits the semantic name of one CID. It opens over its
// document window (window-modal: the other windows and the panels stay
// usable) with the name of the selected row, checks the text against the
// naming rules on every change, and enables Save only for a valid name that
// differs from the one it opened with. Save writes the name into the glyph
// table and then into every list row of that CID in every open document
// window; Remove Unusable drops the characters a name may not hold as one
// step that Undo takes back.
class NameEditSheet final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 650;
  static constexpr int kHeight = 172;

  NameEditSheet(DocumentWindow& window, const QString& cid, const QString& name);

  DocumentWindow* w() const;
  const QString& CID() const { return cid_; }
  const QString& NameORG() const { return nameOrg_; }

 private:
  void CreateControls();
  void PlaceOverWindow();

  void NameTextChanged();
  void SaveButtonClicked();
  void RemoveUnusableButtonClicked();

  QPointer<DocumentWindow> w_;
  const QString cid_;
  const QString nameOrg_;

  TextArea* nameText_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* removeUnusableButton_ = nullptr;
};
