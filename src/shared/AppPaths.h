#pragma once

#include <QString>

// The one place that says where the application's files live: the resources
// folder shipped beside the executable and the user's application-support
// folder. Tests point both elsewhere; the application itself reads no
// environment variable and no command-line option for them.
namespace AppPaths {

// <bindir>/../share/varentis, the same in the build tree and an installed tree.
QString ResourcesFolder();

// A file or folder inside the resources folder.
QString Resource(const QString& name);

// $XDG_DATA_HOME (normally ~/.local/share), then a folder named after the
// executable. Created when missing.
QString ApplicationSupportFolder();

// The user's desktop folder ($XDG_DESKTOP_DIR, normally ~/Desktop).
QString DesktopFolder();

// The executable's file name without folder ("varentis").
QString ExecutableName();

// Test-only: replace the folders (an empty text restores the real one).
void SetResourcesFolderForTesting(const QString& folder);
void SetApplicationSupportFolderForTesting(const QString& folder);
void SetExecutableNameForTesting(const QString& name);
void SetDesktopFolderForTesting(const QString& folder);

}  // namespace AppPaths
