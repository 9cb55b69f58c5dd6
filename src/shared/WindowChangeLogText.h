#pragma once

#include <QString>

// The change-log window's title, kept apart from Localized::kChangeLog (the
// menu item) so that each is translated on its own: key
// "WindowChangeLog.kChange_Log".
namespace WindowChangeLogText {

QString kChange_Log(const QString& lang = {});

}  // namespace WindowChangeLogText
