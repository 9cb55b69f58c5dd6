/*
 * Defines the menu texts as functions through one macro. The macro stringizes each name into the
 * key "LocalizedMenu.<name>", so a name shared with the Localized namespace still has its own key.
 * Every call looks the text up afresh through Localization::Lookup with the given or the user's
 * language.
 */
#include "shared/LocalizedMenu.h"

#include "shared/Localization.h"

// Each constant is one lookup under its own key, with its English default.
#define VARENTIS_LOCALIZED_MENU(name, english)                          \
  QString name(const QString& lang) {                                   \
    return Localization::Lookup("LocalizedMenu." #name, english, lang); \
  }

namespace LocalizedMenu {

// kFile, for example, becomes Lookup("LocalizedMenu.kFile", "File", lang). kLocal answers "en"
// unless a translation supplies another code.
VARENTIS_LOCALIZED_MENU(kFile, "File")
VARENTIS_LOCALIZED_MENU(kNew, "New")
VARENTIS_LOCALIZED_MENU(kFileClose, "Close")
VARENTIS_LOCALIZED_MENU(kExportPNG, "Export PNG...")
VARENTIS_LOCALIZED_MENU(kGlyphList, "Glyph List")
VARENTIS_LOCALIZED_MENU(kExport_CID_Only, "Export CID Only...")
VARENTIS_LOCALIZED_MENU(kExport_All_Columns, "Export All Columns...")
VARENTIS_LOCALIZED_MENU(kGlyphsName, "Glyphs Name")
VARENTIS_LOCALIZED_MENU(kImportGlyphsApp, "Impor Glyphs App...")
VARENTIS_LOCALIZED_MENU(kRemoveAllGlyphsName, "Remove All Glyphs Name")
VARENTIS_LOCALIZED_MENU(Show_Database_File_in_Finder, "Show Database File in Finder")
VARENTIS_LOCALIZED_MENU(kEdit, "Edit")
VARENTIS_LOCALIZED_MENU(kCut, "Cut")
VARENTIS_LOCALIZED_MENU(kCopy, "Copy")
VARENTIS_LOCALIZED_MENU(kPaste, "Paste")
VARENTIS_LOCALIZED_MENU(kDelete, "Delete")
VARENTIS_LOCALIZED_MENU(kSelectAll, "Select All")
VARENTIS_LOCALIZED_MENU(kFind, "Find...")
VARENTIS_LOCALIZED_MENU(kView, "View")
VARENTIS_LOCALIZED_MENU(kSwitch_Dark_Mode, "Switch Dark Mode")
VARENTIS_LOCALIZED_MENU(kListSize, "List Size")
VARENTIS_LOCALIZED_MENU(kBigger, "Bigger")
VARENTIS_LOCALIZED_MENU(kSmaller, "Smaller")
VARENTIS_LOCALIZED_MENU(kDefault, "Default")
VARENTIS_LOCALIZED_MENU(kWindow, "Window")
VARENTIS_LOCALIZED_MENU(kMinimize, "Minimize")
VARENTIS_LOCALIZED_MENU(kZoom, "Zoom")
VARENTIS_LOCALIZED_MENU(kBringAllToFront, "Bring All to Front")
VARENTIS_LOCALIZED_MENU(kAdjustPosition, "Adjust Position")
VARENTIS_LOCALIZED_MENU(kInfoPanel, "Info Panel")
VARENTIS_LOCALIZED_MENU(kListToolPanel, "List Tool Panel")
VARENTIS_LOCALIZED_MENU(kHelp, "Help")
VARENTIS_LOCALIZED_MENU(kLocal, "en")

}  // namespace LocalizedMenu
