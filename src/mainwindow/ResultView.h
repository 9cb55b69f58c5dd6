#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "glyphdb/GlyphRow.h"

// How a document window shows a search's rows: what the searches vary once
// the rows are in the list.
struct ResultView {
  // Sorts the list by CID.
  bool sort = false;
  // Selects the first row (in the list's order) that satisfies it.
  std::function<bool(const GlyphRow&)> select;
  // Gives the list the keyboard focus.
  bool focusList = false;
  // Titles the window, refreshes the Window menu and writes the row count.
  std::optional<QString> title;
};
