#pragma once

#include <string>

// The settings-button pictures: a gear for the 20 x 20 point button, as a
// vector PDF page of that size with a transparent background. "Setting.pdf"
// is dark for the light appearance, "DMSetting.pdf" light for the dark one.
namespace SettingPictures {

void Write(const std::string& folder);

}  // namespace SettingPictures
