#pragma once

#include <QString>

// The menu bar's localised texts, in menu order. Each is looked up under the
// key "LocalizedMenu.<name>"; an empty language means the user's language.
namespace LocalizedMenu {

QString kFile(const QString& lang = {});
QString kNew(const QString& lang = {});
QString kFileClose(const QString& lang = {});
QString kExportPNG(const QString& lang = {});
QString kGlyphList(const QString& lang = {});
QString kExport_CID_Only(const QString& lang = {});
QString kExport_All_Columns(const QString& lang = {});
QString kGlyphsName(const QString& lang = {});
QString kImportGlyphsApp(const QString& lang = {});
QString kRemoveAllGlyphsName(const QString& lang = {});
QString Show_Database_File_in_Finder(const QString& lang = {});
QString kEdit(const QString& lang = {});
QString kCut(const QString& lang = {});
QString kCopy(const QString& lang = {});
QString kPaste(const QString& lang = {});
QString kDelete(const QString& lang = {});
QString kSelectAll(const QString& lang = {});
QString kFind(const QString& lang = {});
QString kView(const QString& lang = {});
QString kSwitch_Dark_Mode(const QString& lang = {});
QString kListSize(const QString& lang = {});
QString kBigger(const QString& lang = {});
QString kSmaller(const QString& lang = {});
QString kDefault(const QString& lang = {});
QString kWindow(const QString& lang = {});
QString kMinimize(const QString& lang = {});
QString kZoom(const QString& lang = {});
QString kBringAllToFront(const QString& lang = {});
QString kAdjustPosition(const QString& lang = {});
QString kInfoPanel(const QString& lang = {});
QString kListToolPanel(const QString& lang = {});
QString kHelp(const QString& lang = {});
// Not a menu text: "en", or "ja" for the Japanese texts (the About item is
// worded in Japanese order when it says "ja").
QString kLocal(const QString& lang = {});

}  // namespace LocalizedMenu
