/*
 * Defines each Localized text as a function through one macro. The macro stringizes the function's
 * name into the key "Localized.<name>" and passes the English literal as the default. Because
 * every call goes through Localization::Lookup, a change of the user's language shows in the next
 * call without any caching here. An empty lang argument is passed on and resolved to the user's
 * language by Lookup. Renaming a function changes its key, so translation files keyed by the old
 * name would no longer match and the English default would show.
 */
#include "shared/Localized.h"

#include "shared/Localization.h"

// Each constant is one lookup under its own key, with its English default.
#define VARENTIS_LOCALIZED(name, english)                           \
  QString name(const QString& lang) {                               \
    return Localization::Lookup("Localized." #name, english, lang); \
  }

namespace Localized {

VARENTIS_LOCALIZED(Select_a_Glyphs_App, "Select a Glyphs App.")
VARENTIS_LOCALIZED(It_was_imported_into_the_database,
                   "It was imported into the database.")
VARENTIS_LOCALIZED(It_will_be_reflected_in_the_next_search,
                   "It will be reflected in the next search.")
VARENTIS_LOCALIZED(AJ1_sqlite_is_missing, "AJ1.sqlite is missing.")
VARENTIS_LOCALIZED(Not_a_Glyphs_app, "Not a Glyphs app.")
VARENTIS_LOCALIZED(The_font_Kozuka_Mincho_Pr6N_R_is_not_installed,
                   "The font \u201CKozuka Mincho Pr6N R\u201D is not installed.")
VARENTIS_LOCALIZED(Required_as_a_standard_font_for_AJ1,
                   "Required as a standard font for AJ1.")
VARENTIS_LOCALIZED(The_database_file_could_not_be_copied_Check_the_access_authority,
                   "The database file could not be copied. Check the access authority.")
VARENTIS_LOCALIZED(The_database_file_will_also_return_to_its_initial_state,
                   "The database file will also return to its initial state.")
VARENTIS_LOCALIZED(The_default_settings_will_be_deleted_Do_you_want_to_run_it,
                   "The default settings will be deleted. Do you want to run it?")
VARENTIS_LOCALIZED(UnicodeName_sqlite_is_missing, "UnicodeName.sqlite is missing.")
VARENTIS_LOCALIZED(EAW_sqlite_is_missing, "EAW.sqlite is missing.")
VARENTIS_LOCALIZED(kInfo, "Info")
VARENTIS_LOCALIZED(Skip_aalt, "Skip aalt")
VARENTIS_LOCALIZED(kFindList,
                   "Kanji\n"
                   "Non Kanji\n"
                   "-\n"
                   "Kana Full-Width\n"
                   "Kana Full-Width vert\n"
                   "Kana Half-Width\n"
                   "Kana Half-Width vrt2\n"
                   "Kana hkna\n"
                   "Kana vkna\n"
                   "Kana pkna\n"
                   "Kana pkna vert\n"
                   "Kana U-PRESS\n"
                   "-\n"
                   "Proportional (exclude pkna)\n"
                   "Proportional vrt2 (exclude pkna)\n"
                   "Half-Width\n"
                   "Half-Width vrt2\n"
                   "Third-Width\n"
                   "Third-Width vrt2\n"
                   "Quarter-Width\n"
                   "Quarter-Width vrt2\n"
                   "Zero-Width\n"
                   "Zero-Width vrt2\n"
                   "-\n"
                   "Italic\n"
                   "Italic vrt2\n"
                   "-\n"
                   "Ruby\n"
                   "Ruby Kana\n"
                   "Ruby Kana vert\n"
                   "Ruby Excluding Kana\n"
                   "-\n"
                   "Space\n"
                   "-\n"
                   "Greek\n"
                   "-\n"
                   "vrt2")
VARENTIS_LOCALIZED(kCancel, "Cancel")
VARENTIS_LOCALIZED(kSave, "Save")
VARENTIS_LOCALIZED(kLang, "en")
VARENTIS_LOCALIZED(Remove_Unusable, "Remove Unusable")
VARENTIS_LOCALIZED(kLock, "Lock")
VARENTIS_LOCALIZED(Find_with_List_Tool, "Find with List Tool")
VARENTIS_LOCALIZED(List_Tool, "List Tool")
VARENTIS_LOCALIZED(Read_File, "Read File...")
VARENTIS_LOCALIZED(Ascending_Sort, "Ascending Sort")
VARENTIS_LOCALIZED(Generate_Sequential_Number, "Generate Sequential Number")
VARENTIS_LOCALIZED(Remove_Duplicates, "Remove Duplicates")
VARENTIS_LOCALIZED(kUnsearched, "Unsearched")
VARENTIS_LOCALIZED(kSearch, "Search")
VARENTIS_LOCALIZED(Removed_all_Glyphs_names, "Removed all Glyphs names.")
VARENTIS_LOCALIZED(The_name_is_used_by_other_CIDs, "The name is used by other CID.")
VARENTIS_LOCALIZED(IVS_sqlite_is_missing, "IVS.sqlite is missing.")
VARENTIS_LOCALIZED(GSUB_sqlite_is_missing, "GSUB.sqlite is missing.")
VARENTIS_LOCALIZED(kReflectAllVORG, "Reflect All VORG")
VARENTIS_LOCALIZED(Reset_Database_File_to_Original, "Reset Database File to Original")
VARENTIS_LOCALIZED(kChangeLog, "Change Log")
VARENTIS_LOCALIZED(Source_Versions, "Source Versions")

}  // namespace Localized
