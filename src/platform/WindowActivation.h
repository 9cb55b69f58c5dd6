#pragma once

// Brings the application to the front: its active window (or, when none is
// active, its frontmost visible top-level window) is raised and activated.
namespace WindowActivation {

void BringApplicationToFront();

}  // namespace WindowActivation
