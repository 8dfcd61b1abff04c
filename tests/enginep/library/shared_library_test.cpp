/*
 * Checks the engine as a shared object, from outside its own code. The first test finds the loaded
 * library on disk, lists its dynamic symbols with nm and searches that text for names that must or
 * must not appear. The second has one exception thrown inside the engine and another inside a
 * plug-in opened at run time, and catches both here by type. Such a catch works only while the
 * type information of the exceptions matches across the libraries.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "command.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/sdc.h"

namespace {

std::string run(const std::string& command) { return vortest::runCommand(command).out; }

TEST(SharedLibrary, ExportsThePublicApiAndNothingInternal) {
  Dl_info info{};
  // The address of vor::init leads to the object that holds it, so nm reads the very file loaded
  // into this process.
  ASSERT_NE(::dladdr(reinterpret_cast<void*>(&vor::init), &info), 0);
  // --defined-only drops symbols that the library merely imports, and the quotes keep a path with
  // spaces in one argument.
  const std::string symbols = run(std::string("nm -DC --defined-only '") + info.dli_fname + "'");
  ASSERT_FALSE(symbols.empty());
  for (const char* exported :
       {"vor::init(std::shared_ptr<TVorConfig>)", "vor::destroy()", "vor::version[abi:cxx11]()", "vor::info[abi:cxx11]()",
        "vor::banner[abi:cxx11]()", "vor::typeName[abi:cxx11](eVarType)", "vor::config()", "vor::load_plugins(",
        "vor::unload_plugins()", "vor::registerDatasourceType(", "vor::createDatasource(", "vor::listDatasources()",
        "vor::datasourceRegisterClear()", "vor::saveDictionary(", "vor::readDictionary(", "vor::registerExporterType(", "vor::createExporter(", "vor::listExporters()",
        "vor::exporterRegisterClear()", "vor::sdc::registerAlgorithm(", "vor::sdc::createProcessor(",
        "vor::sdc::deregisterAll()", "vor::setupLocale(", "typeinfo for vor::exception",
        "typeinfo for vor::compiler_exception", "typeinfo for TVorDatasourceFactory", "typeinfo for TVorExporterFactory",
        "typeinfo for TVorSdcProcessor", "typeinfo for TVorConfig", "typeinfo for TVorDatasourceField",
        "typeinfo for TVorCreateEntityMetadata", "typeinfo for TVorCreateVariableMetadata",
        "typeinfo for TVorDatabaseCreationInfo", "TVorDatabaseCreationInfo_Database::TVorDatabaseCreationInfo_Database()",
        "TVorSpcErrorsListener::TVorSpcErrorsListener(TVorSpcErrorsListener const&)",
        "TVorSpcErrorsListener::operator=(TVorSpcErrorsListener&&)", "vor::instructionSet[abi:cxx11]()", "vor::createSelection(", "vor::loadSelection(",
        "typeinfo for TVorDatasourceRecord", "vor::parseCreationInfo(", "vor::readCreationInfo(",
        "vor::CsvReader::CsvReader(", "vor::CsvReader::next("}) {
    // This is a substring match, so an entry that ends in "(" accepts any parameter list.
    EXPECT_NE(symbols.find(exported), std::string::npos) << exported;
  }
  for (const char* internal : {"initEngineLog", "engineLogFolder", "installConfig", "releaseConfig", "formatEntry",
                               "errorTableEntry", "messageText", "translateKey", "engineDataDir", "toLowerAscii",
                               "TVorSpcCompiler", "TVorSpcParseInternal", "VortabSpcErrorStrategy", "TSpcSymbols",
                               "TVorExecuteScript", "instructionTable", "TSpcCode", "TSpcVorExpression", "TVorSelectionInternal", "VortabSpcListenerRundef",
                               "TCSProDatasource", "registerCSProDatasource", "TVorCreateMetadata", "readLookupFile"}) {
    // An internal name also counts when it is just part of a longer symbol, such as a method of
    // that class.
    EXPECT_EQ(symbols.find(internal), std::string::npos) << internal;
  }
}

TEST(SharedLibrary, EngineExceptionsAreCaughtByTypeAcrossSharedObjects) {
  vor::init_error_table();
  vor::init_msgs_table();
  // Thrown inside the engine library.
  try {
    delete vor::sdc::createProcessor("XYZ");
    FAIL() << "expected vor::exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "sdc processor [XYZ] not found");
  }

  // Thrown inside a plug-in library.
  void* plugin = ::dlopen(VOR_TEST_PLUGIN_DIR "/throwing_plugin.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(plugin, nullptr) << ::dlerror();
  auto throwing = reinterpret_cast<void (*)()>(::dlsym(plugin, "vortest_throw_compiler_exception"));
  ASSERT_NE(throwing, nullptr);
  try {
    throwing();
    // ADD_FAILURE lets the test go on to dlclose, whereas FAIL would return at once.
    ADD_FAILURE() << "expected vor::compiler_exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "compiler syntax error");
    // The handler catches the base class, so the cast shows that the derived type is still
    // recognised after crossing the library border.
    EXPECT_NE(dynamic_cast<const vor::compiler_exception*>(&e), nullptr);
  }
  ::dlclose(plugin);
}

}  // namespace
