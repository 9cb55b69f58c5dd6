#pragma once

// What the information panel asks of the document window that feeds it: the
// glyph list's selected row, assigning it again (which re-runs the window's
// selection handling), and composing the information text.
class InfoPanelFeed {
 public:
  virtual ~InfoPanelFeed() = default;
  // -1 when no row is selected.
  virtual int FeedSelectedRowIndex() const = 0;
  virtual void FeedReselectRow(int row) = 0;
  virtual void SetInfoToPanel() = 0;
};
