#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "common/ScriptedDialogs.h"
#include "common/TestFolders.h"
#include "glyphdb/EAW.h"
#include "glyphdb/GSUB.h"
#include "glyphdb/IVS.h"
#include "glyphdb/InfoDB.h"
#include "glyphdb/UnicodeName.h"
#include "mainwindow/AFDKO.h"
#include "mainwindow/FontInfo.h"
#include "platform/FontLookup.h"
#include "platform/KeyboardState.h"
#include "shared/AppPaths.h"
#include "shared/General.h"
#include "shared/Preferences.h"

// A test of the application object: fresh folders, recorded dialogs, every
// module of the run back at its start, and a resources folder that holds only
// what the test puts there.
class AppTest : public FreshSupportFolder {
 protected:
  void SetUp() override {
    FreshSupportFolder::SetUp();
    ASSERT_TRUE(resources_.isValid());
    AppPaths::SetResourcesFolderForTesting(resources_.path());
    KeyboardState::SetForTesting(Qt::NoModifier);
    ResetModules();
  }

  void TearDown() override {
    app_.reset();
    ResetModules();
    FontLookup::UseConfigFileForTesting(QString());
    KeyboardState::SetForTesting(std::nullopt);
    AppPaths::SetResourcesFolderForTesting(previousResources_);
    FreshSupportFolder::TearDown();
  }

  static void ResetModules() { App::ResetModulesForTesting(); }

  QString Resource(const QString& name) const { return resources_.filePath(name); }

  // Copies files of the built resources into the test's resources folder.
  void ProvideResources(const QStringList& names) {
    for (const QString& name : names) {
      const QString from = TestFolders::BuildResources() + "/" + name;
      ASSERT_TRUE(QFile::copy(from, Resource(name))) << name.toStdString();
    }
  }

  // A fontconfig configuration listing the stand-in reference font, or only
  // an empty folder.
  void ProvideFont(bool installed) {
    const QString folder = installed ? QStringLiteral(VARENTIS_TEST_FONT_DIR)
                                     : Resource(QStringLiteral("no-fonts"));
    QDir().mkpath(folder);
    QFile conf(Resource(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + folder.toUtf8() +
               "</dir><cachedir>" + Resource(QStringLiteral("cache")).toUtf8() +
               "</cachedir></fontconfig>\n");
    conf.close();
    FontLookup::UseConfigFileForTesting(conf.fileName());
  }

  static QStringList AllDatabases() {
    return {"AJ1.sqlite", "EAW.sqlite", "UnicodeName.sqlite", "IVS.sqlite",
            "GSUB.sqlite"};
  }

  // The start of a run on the shipped databases and the stand-in reference
  // font, without the Open event: tools, base-font metrics, every database,
  // then the application object. The caller checks for fatal failures.
  void StartOnShippedData() {
    ProvideFont(true);
    AFDKO::Get();
    FontInfo::MakeBaseFontInstance();
    ASSERT_NE(FontInfo::BaseFont(), nullptr);
    for (auto connect : {&InfoDB::Connect, &EAW::Connect, &UnicodeName::Connect,
                         &IVS::Connect, &GSUB::Connect}) {
      ASSERT_TRUE(connect());
    }
    MakeApp();
  }

  App& MakeApp() {
    app_ = std::make_unique<App>();
    return *app_;
  }

  ScriptedDialogs dialogs_;
  QTemporaryDir resources_;
  QString previousResources_ = AppPaths::ResourcesFolder();
  std::unique_ptr<App> app_;
};
