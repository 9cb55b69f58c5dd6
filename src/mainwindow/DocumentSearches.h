#pragma once

#include <QObject>

class DocumentWindow;

// The searches of a document window besides the CID search: the supplement
// and CID-list popups, the code-point, character, GSUB and name fields (the
// last with "+Glyphs") and the Name Diff command. Each handler resets the
// window, runs its search and shows the rows through the window's ShowResult.
class DocumentSearches : public QObject {
  Q_OBJECT

 public:
  // Connects the window's popups and fields to the handlers below.
  explicit DocumentSearches(DocumentWindow* window);

  void SupplementPopupChanged();
  void CodePointFieldPressed();
  void CharacterFieldPressed();
  void GsubFieldPressed();
  void NameFieldPressed();
  void CidListPopupChanged();
  // True when it listed rows, false when no glyph's two names differ.
  bool SemanticNameDiffAction();

  // The code-point search of a normalised code point, titled title: the
  // code-point and character fields end in it.
  void FindCodePoint(const QString& codePoint, const QString& title);

 private:
  DocumentWindow* window_;
};
