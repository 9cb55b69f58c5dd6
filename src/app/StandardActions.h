#pragma once

// The standard commands that the application's own controls take beyond what
// the action router knows of Qt's widgets: Find opens a text area's find bar.
namespace StandardActions {

// Adds the responders to the action router; once per process.
void Register();

}  // namespace StandardActions
