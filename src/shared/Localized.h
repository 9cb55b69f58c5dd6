#pragma once

#include <QString>

// The application's localised text constants (window titles, control captions,
// alert texts, the CID-list popup's rows, the List Tool's menu entries and a
// few menu items). Each constant is looked up at each use under the key
// "Localized.<name>"; an empty language means the user's language.
namespace Localized {

QString Select_a_Glyphs_App(const QString& lang = {});
QString It_was_imported_into_the_database(const QString& lang = {});
QString It_will_be_reflected_in_the_next_search(const QString& lang = {});
QString AJ1_sqlite_is_missing(const QString& lang = {});
QString Not_a_Glyphs_app(const QString& lang = {});
QString The_font_Kozuka_Mincho_Pr6N_R_is_not_installed(const QString& lang = {});
QString Required_as_a_standard_font_for_AJ1(const QString& lang = {});
QString The_database_file_could_not_be_copied_Check_the_access_authority(
    const QString& lang = {});
QString The_database_file_will_also_return_to_its_initial_state(const QString& lang = {});
QString The_default_settings_will_be_deleted_Do_you_want_to_run_it(
    const QString& lang = {});
QString UnicodeName_sqlite_is_missing(const QString& lang = {});
QString EAW_sqlite_is_missing(const QString& lang = {});
QString kInfo(const QString& lang = {});
QString Skip_aalt(const QString& lang = {});
// 37 rows joined by line feeds; a row that is exactly "-" is a separator.
// Every language keeps the separators at rows 2, 12, 23, 26, 31, 33 and 35.
QString kFindList(const QString& lang = {});
QString kCancel(const QString& lang = {});
QString kSave(const QString& lang = {});
// "en", or "ja" for the Japanese texts: callers word texts built from pieces
// in Japanese order when it says "ja".
QString kLang(const QString& lang = {});
QString Remove_Unusable(const QString& lang = {});
QString kLock(const QString& lang = {});
QString Find_with_List_Tool(const QString& lang = {});
QString List_Tool(const QString& lang = {});
QString Read_File(const QString& lang = {});
QString Ascending_Sort(const QString& lang = {});
QString Generate_Sequential_Number(const QString& lang = {});
QString Remove_Duplicates(const QString& lang = {});
QString kUnsearched(const QString& lang = {});
QString kSearch(const QString& lang = {});
QString Removed_all_Glyphs_names(const QString& lang = {});
QString The_name_is_used_by_other_CIDs(const QString& lang = {});
QString IVS_sqlite_is_missing(const QString& lang = {});
QString GSUB_sqlite_is_missing(const QString& lang = {});
QString kReflectAllVORG(const QString& lang = {});
QString Reset_Database_File_to_Original(const QString& lang = {});
QString kChangeLog(const QString& lang = {});
QString Source_Versions(const QString& lang = {});

}  // namespace Localized
