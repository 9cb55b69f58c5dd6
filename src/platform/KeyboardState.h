#pragma once

#include <Qt>
#include <optional>

// The modifier keys held at this moment, asked of the window system rather
// than taken from the last input event. Command is Ctrl and Option is Alt.
// Tests replace the answer so that start-up checks run without a keyboard.
namespace KeyboardState {

Qt::KeyboardModifiers Current();

bool OptionHeld();
bool CommandHeld();

// Test-only: answer these modifiers instead of the real ones; nullopt
// restores the window system's answer.
void SetForTesting(std::optional<Qt::KeyboardModifiers> modifiers);

}  // namespace KeyboardState
