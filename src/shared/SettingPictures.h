#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the settings button's two pictures, "Setting.pdf" for the
// light appearance and "DMSetting.pdf" for the dark one, from the resources
// folder. Each file is read at most once per run: a file that is missing or
// unreadable answers empty bytes from then on.
namespace SettingPictures {

QByteArray Setting();
QByteArray DMSetting();

// Test-only: forget what was read, so the next call reads again.
void ResetForTesting();

}  // namespace SettingPictures
