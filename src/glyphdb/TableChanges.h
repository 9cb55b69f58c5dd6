#pragma once

#include <functional>

// Word that rows of the glyph table changed under the open windows: a column
// import, the rebuild, the reset, a semantic name saved, the Glyphs names
// imported or cleared. The glyph store cannot reach the windows itself; the
// application listens and has each of them read its selected glyph again.
namespace TableChanges {

// The one listener; an empty function stops listening.
void SetListener(std::function<void()> listener);

// Tells the listener, if any, after a write to the table has been committed.
void Notify();

}  // namespace TableChanges
