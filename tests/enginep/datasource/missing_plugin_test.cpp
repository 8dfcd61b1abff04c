// A database whose data-source type no plug-in gives: the creation's error tells where the engine
// looked, what it found there and how the plug-ins are made, in the engine's languages.
#include <memory>
#include <string>
#include <vector>

#include "plugin_folder.h"
#include "vorengine/config.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;

// Gives vor::init a configuration that differs from the default one in two points: logging is off
// and plug-ins come from the given folder.
class PluginsFrom : public TVorConfigImpl {
 public:
  explicit PluginsFrom(fs::path folder) : folder_(std::move(folder)) {}
  bool logs_enable() override { return false; }
  std::string plugins_folder() override { return folder_.string(); }

 private:
  fs::path folder_;
};

class MissingPlugin : public vortest::PluginFolder {
 protected:
  void TearDown() override {
    // The engine stops before the base class deletes the folder its plug-ins were loaded from. The
    // language goes back to English because tests here leave it changed. Tests that stop the
    // engine themselves reach this call with it already stopped.
    vor::destroy();
    vor::setupLocale("en");
    PluginFolder::TearDown();
  }

  // The error of creating the test dictionary, whose source type is FAKEPULL, with the engine
  // started over the plug-in folder in the language.
  std::string creationError(const fs::path& plugins, const std::string& language) {
    vor::setupLocale(language);
    // Each call starts the engine anew, so a test that calls this more than once runs vor::destroy
    // in between.
    vor::init(std::make_shared<PluginsFrom>(plugins));
    auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
    auto info = std::make_shared<TVorDatabaseCreationInfo>();
    info->database.name = "people";
    info->database.folder = (folder_ / "out").string();
    info->database.sourceFile = (folder_ / "people.dat").string();
    info->entities["HOUSE"].name = "HOUSE";
    info->entities["PERSON"].name = "PERSON";
    try {
      // The arguments are complete apart from the source type, which no loaded plug-in registers,
      // so the text returned below is that of the missing type. Without an exception the caller
      // gets a string that matches none of the expected messages.
      vor::createDictionary(dictionary, info, {}, nullptr);
    } catch (const vor::exception& e) {
      return e.what();
    }
    return "no exception";
  }
};

// The English end of the message, the same whether the folder holds plug-ins or not. The test of
// the other languages looks just for the cmake command, which stays untranslated.
const char* const kBuild =
    "(cmake --build --preset release --target csvfeed spssfeed; scripts/demo builds them) and installed beside it "
    "(cmake --install)";

TEST_F(MissingPlugin, NamesTheTypeTheFolderWhatItHoldsAndHowToBuildThePlugins) {
  put("good", "a_good.so");
  // This library has no vortab_plugin_init, so it fails to load. The message lists it after
  // a_good.so with the linker's reason in parentheses, and that reason starts with the full path
  // of the file.
  const auto noEntry = put("noentry", "c_noentry.so");
  const std::string error = creationError(folder_, "en");
  // The plug-in that loaded gives another type; the one that failed says why.
  EXPECT_EQ(error, "no plug-in gives the data-source type [FAKEPULL]: the plug-in folder [" + folder_.string() +
                       "] holds a_good.so, c_noentry.so (" + noEntry.string() +
                       ": undefined symbol: vortab_plugin_init); the plug-ins are built with the engine " + kBuild);
}

TEST_F(MissingPlugin, AnEmptyOrAbsentFolderHoldsNoPlugin) {
  // Nothing was put into folder_, so it exists but is empty, while its child "absent" does not
  // exist. Both must give the same text, with the folder named as configured.
  for (const fs::path& plugins : {folder_, folder_ / "absent"}) {
    SCOPED_TRACE(plugins.string());
    EXPECT_EQ(creationError(plugins, "en"), "no plug-in gives the data-source type [FAKEPULL]: the plug-in folder [" +
                                                plugins.string() +
                                                "] holds no plug-in; the plug-ins are built with the engine " + kBuild);
    vor::destroy();
  }
}

TEST_F(MissingPlugin, SpeaksTheEngineLanguages) {
  put("good", "a_good.so");
  struct Case {
    std::string language;
    std::string some;  // with a plug-in that gives another type
    std::string none;  // with no plug-in at all
  };
  // The folder's path is left out of both texts: some ends just before it, with "[", and none
  // starts just after it, with "]". The test joins them with the path of the run.
  const std::vector<Case> cases{
      {"es", "ningún complemento ofrece el tipo de fuente de datos [FAKEPULL]: la carpeta de complementos [",
       "] no contiene ningún complemento; los complementos se compilan con el motor"},
      {"fr",
       "aucun module d'extension ne fournit le type de source de données [FAKEPULL] : le dossier des modules "
       "d'extension [",
       "] ne contient aucun module d'extension ; les modules d'extension sont compilés avec le moteur"},
      {"pt", "nenhum plug-in fornece o tipo de fonte de dados [FAKEPULL]: a pasta de plug-ins [",
       "] não contém nenhum plug-in; os plug-ins são compilados com o motor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string some = creationError(folder_, c.language);
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // check. The rest of the message, which lists the files, is checked apart for a_good.so.
    EXPECT_EQ(some.rfind(c.some + folder_.string() + "] ", 0), 0u) << some;
    EXPECT_NE(some.find("a_good.so"), std::string::npos) << some;
    vor::destroy();
    const std::string none = creationError(folder_ / "absent", c.language);
    // For "es" the text searched for is the path of the absent folder followed by "] no contiene
    // ningún complemento; ...".
    EXPECT_NE(none.find((folder_ / "absent").string() + c.none), std::string::npos) << none;
    EXPECT_NE(none.find("cmake --build --preset release --target csvfeed spssfeed"), std::string::npos) << none;
    vor::destroy();
  }
}

}  // namespace
