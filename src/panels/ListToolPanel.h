#pragma once

#include <QWidget>

class DocumentHost;
class QComboBox;
class QPushButton;
class SettingButton;
class TextArea;

// The floating List Tool: a list of CIDs, code points or characters, one per
// line, searched into a new document window; the gear offers text tools that
// rewrite the list. The text work itself lives in ListToolText and the
// search in ListSearch; the panel only connects them to its controls.
class ListToolPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ListToolPanel(DocumentHost& host, QWidget* parent = nullptr);

  TextArea* listText() const { return listText_; }
  QComboBox* kindPopup() const { return kindPopup_; }

  // The list kind: 0 CID, 1 code point, 2 character.
  int Kind() const;
  void SetKind(int kind);

  // Runs a tool of the tools menu on the list, as choosing its item does.
  void RunTool(int tag);

 signals:
  // The panel has closed; its frame and kind are in the preferences.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ListTextChanged();
  void SearchButtonClicked();
  void ToolsButtonPressed();
  void ReadFile();

  DocumentHost& host_;
  TextArea* listText_;
  QPushButton* searchButton_;
  SettingButton* toolsButton_;
  QComboBox* kindPopup_;
};
