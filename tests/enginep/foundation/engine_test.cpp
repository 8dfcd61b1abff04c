/*
 * Starts and stops the engine and checks what this leaves behind: the log lines in order, the
 * registries, the shared configuration and the texts about the build. The registries and the
 * configuration live from vor::init to vor::destroy, so a test that starts the engine also stops
 * it. The logger outlives destroy, which is why some tests first ask whether this process already
 * has one and then check less or skip. Log tests build a LogWatch before init and read it after
 * destroy, so they see their own lines only.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "engine_fixture.h"
#include "foundation/install_paths.h"
#include "vorengine/comparator.h"
#include "vorengine/datasource.h"
#include "vorengine/engine.h"
#include "vorengine/exporter.h"
#include "vorengine/exception.h"
#include "vorengine/sdc.h"

namespace {

namespace fs = std::filesystem;
using vortest::LogWatch;
using vortest::TestConfig;

// The message part of each log line; fails the test for a line that breaks the layout
// "[hh:mm:ss] [vor_engine] [level] message" + CR LF.
std::vector<std::string> messages(const std::vector<std::string>& lines) {
  // The carriage return is matched explicitly because getline removes just the line feed. Only
  // info and debug are accepted, so a warning or an error in the log fails the calling test.
  static const std::regex layout(R"(\[\d\d:\d\d:\d\d\] \[vor_engine\] \[(info|debug)\] (.*)\r)");
  std::vector<std::string> result;
  for (const auto& line : lines) {
    std::smatch m;
    if (!std::regex_match(line, m, layout)) {
      ADD_FAILURE() << "malformed log line: " << line;
      continue;
    }
    // Group 2 is the message; group 1, the level, is only checked by the pattern.
    result.push_back(m[2]);
  }
  return result;
}

TEST(EngineStart, LogsEveryStepInOrder) {
  // Has to be asked before init, which creates the logger.
  const bool firstSetUp = !spdlog::get("vor_engine");
  const fs::path file = vortest::processTempDir() / ("vortab-" + std::to_string(geteuid())) / "vortab.log";
  if (firstSetUp) {
    // The log of an earlier process start, which this start replaces.
    fs::create_directory(file.parent_path());
    // Gives the start something to replace; the check for "earlier start" below would prove
    // nothing without it.
    std::ofstream(file.string()) << "earlier start\n";
  }
  // On a first set-up no logger exists yet, so the watch starts at offset 0 and covers the new
  // file from its first line.
  LogWatch watch;
  testing::internal::CaptureStdout();
  vor::init(nullptr);
  const std::string console = testing::internal::GetCapturedStdout();
  vor::destroy();

  // The configured folder "plugins" is relative, and the log shows it resolved against the
  // engine's data folder.
  const std::string pluginFolder = (vor::engineDataDir() / "plugins").string();
  // The whole list is compared byte for byte, spelling included: a step that is added, dropped or
  // moved in init or destroy, or a reworded log text, needs the same change here.
  const std::vector<std::string> expected = {
      "intitializing libxml",
      "intitializing error-table",
      "intitializing msg-table",
      "registering cspro datasource",
      "intitializing sdc RR4 processor",
      "Registering exporter type CSV",
      "Registering exporter type JSON",
      "Registering exporter type SIDRA",
      "Registering exporter type TXT",
      "intitializing plugins",
      "Loading plugins from directory [" + pluginFolder + "]",
      "finish intitializing plugins",
      "initializing openssl",
      "finish initializing openssl",
      "destroying dataset registry",
      "destroying datasource registry",
      "destroying exporter registry",
      "unloading plugins",
  };
  EXPECT_EQ(messages(watch.lines()), expected);

  // These checks hold for the start that opens the file. Later starts in the process go on in the
  // same log and do not announce it again.
  if (firstSetUp) {
    EXPECT_EQ(vortest::engineLogFile(), file);
    EXPECT_EQ(vortest::readFile(file).find("earlier start"), std::string::npos);
    EXPECT_NE(console.find("Using log file: " + file.string()), std::string::npos) << console;
    // The test made this folder with the default mode, so the start must have narrowed it to its
    // owner.
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
  }
}

TEST(EngineStart, RestartGoesOnInTheSameLog) {
  LogWatch watch;
  vor::init(nullptr);
  const fs::path first = vortest::engineLogFile();
  vor::destroy();

  testing::internal::CaptureStdout();
  vor::init(nullptr);
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(vortest::engineLogFile(), first);
  vor::destroy();

  // The console names the log file only when the logger is created, and that happened at the
  // latest in the first start above.
  EXPECT_EQ(console.find("Using log file"), std::string::npos);
  const auto lines = messages(watch.lines());
  // Two of each line after the watch began show that the second start appended to the file instead
  // of truncating it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "intitializing libxml"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "unloading plugins"), 2);
}

TEST(EngineStart, WithoutLogFileTheLinesGoToTheConsole) {
  // A logger from an earlier test would stay registered and take the lines, so this case can run
  // only in a process where no test has set one up.
  if (spdlog::get("vor_engine")) GTEST_SKIP() << "an earlier test of this process set up the log file";
  testing::internal::CaptureStdout();
  vor::init(std::make_shared<TestConfig>(false, false));
  vor::destroy();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("intitializing libxml"), std::string::npos);
  EXPECT_NE(console.find("finish initializing openssl"), std::string::npos);
  EXPECT_FALSE(spdlog::get("vor_engine"));
  // With logging off, not even the default log folder may be created.
  EXPECT_FALSE(fs::exists(vortest::processTempDir() / ("vortab-" + std::to_string(geteuid()))));
}

TEST(EngineStart, PluginsOffStillLogsBothPluginLines) {
  LogWatch watch;
  vor::init(std::make_shared<TestConfig>(true, false));
  vor::destroy();
  const auto lines = messages(watch.lines());
  const auto first = std::find(lines.begin(), lines.end(), "intitializing plugins");
  ASSERT_NE(first, lines.end());
  ASSERT_NE(first + 1, lines.end());
  // The two lines must be neighbours: with plugins off, no "Loading plugins from directory" line
  // may come between them.
  EXPECT_EQ(*(first + 1), "finish intitializing plugins");
}

TEST(EngineStart, RegistersTheRr4ProcessorUntilDestroy) {
  vor::init(nullptr);
  std::unique_ptr<TVorSdcProcessor> processor(vor::sdc::createProcessor("RR4"));
  EXPECT_EQ(processor->apply(5, 0.1), 8);
  vor::destroy();
  // Once the engine is stopped the name is unknown again, and asking for it throws rather than
  // giving a null processor.
  EXPECT_THROW(vor::sdc::createProcessor("RR4"), vor::exception);
}

TEST(EngineStart, RegistersTheCSProSourceOnce) {
  LogWatch watch;
  vor::init(nullptr);
  // "Exporters" follows directly, so CSPRO is the only source listed.
  EXPECT_NE(vor::info().find("\nDatasources\n  CSPRO            CSPRO Vortab datasource\nExporters\n"), std::string::npos)
      << vor::info();
  // The name is given in lower case and still found, as the lookup ignores the case of ASCII
  // letters.
  EXPECT_EQ(vor::createDatasource("cspro")->typeName(), "CSPRO");
  // A second start without a stop meets the source already registered.
  try {
    vor::init(nullptr);
    ADD_FAILURE() << "the second start did not fail";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "datasource type [CSPRO] already registered");
  }
  // Still needed after the failed start: it clears what both starts registered, so the next test
  // begins with empty registries.
  vor::destroy();
  EXPECT_TRUE(vor::listDatasources().empty());
  const auto lines = messages(watch.lines());
  // The inner find gives the line of the first start; searching from one past it gives that of the
  // failed second start.
  const auto second = std::find(std::find(lines.begin(), lines.end(), "registering cspro datasource") + 1, lines.end(),
                                "registering cspro datasource");
  ASSERT_NE(second, lines.end());
  ASSERT_NE(second + 1, lines.end());
  // The line after the second registration already belongs to destroy, so init stopped at the
  // failure and ran none of its later steps.
  EXPECT_EQ(*(second + 1), "destroying dataset registry");
}

TEST(EngineStart, RegistersTheFourExportersUntilDestroy) {
  vor::init(nullptr);
  // Listed by name under the heading, in one block, so an exporter registered between these four
  // would break the match.
  EXPECT_NE(vor::info().find("\nExporters\n"
                             "  CSV              CSV Vortab exporter (.csv files)\n"
                             "  JSON             JSON Vortab exporter (.json files)\n"
                             "  SIDRA            SIDRA Vortab exporter (.sidra files)\n"
                             "  TXT              TEXT Vortab exporter (.txt files)\n"),
            std::string::npos)
      << vor::info();
  vor::destroy();
  EXPECT_TRUE(vor::listExporters().empty());
}

TEST(EngineStart, DestroyWithoutInitIsHarmless) {
  // Runs without a start, and then again, to show that destroy needs no matching init and may be
  // repeated.
  vor::destroy();
  vor::destroy();
  EXPECT_FALSE(vor::config());
  vor::init(nullptr);
  EXPECT_TRUE(vor::config());
  vor::destroy();
  EXPECT_FALSE(vor::config());
}

TEST(EngineConfig, DefaultsWhenTheHostGivesNone) {
  vor::init(nullptr);
  const auto config = vor::config();
  // A null argument must leave a TVorConfigImpl in place, not a null configuration; the ASSERT
  // also protects the calls below from a null pointer.
  ASSERT_NE(dynamic_cast<TVorConfigImpl*>(config.get()), nullptr);
  EXPECT_EQ(config->sdc_method(), "RR4");
  EXPECT_TRUE(config->plugins_load());
  EXPECT_EQ(config->plugins_folder(), "plugins");
  EXPECT_TRUE(config->autoweight());
  EXPECT_EQ(config->quantiles_classes(), 10);
  EXPECT_TRUE(config->logs_enable());
  EXPECT_EQ(config->logs_folder(), "");
  EXPECT_EQ(config->view_max_rows(), 100u);
  EXPECT_FALSE(config->tab_mn_as_values());
  EXPECT_FALSE(config->tab_show_intermediate());
  EXPECT_TRUE(config->arealist_mn_as_values());
  EXPECT_FALSE(config->ui_provider());
  EXPECT_EQ(config->container_key(), "");
  EXPECT_EQ(config->output_root(), "");
  vor::destroy();
  EXPECT_FALSE(vor::config());
}

// A host that answers only what it must keeps the bodies of the optional operations.
class MinimalHostConfig : public TVorConfig {
 public:
  std::string sdc_method() override { return "XYZ"; }
  bool plugins_load() override { return false; }
  std::string plugins_folder() override { return "none"; }
  bool autoweight() override { return false; }
  int quantiles_classes() override { return 4; }
  bool logs_enable() override { return true; }
  std::string logs_folder() override { return {}; }
  std::size_t view_max_rows() override { return 7; }
  bool tab_mn_as_values() override { return true; }
  bool arealist_mn_as_values() override { return false; }
  std::shared_ptr<TVorUIProvider> ui_provider() override { return {}; }
};

// The engine holds the host's object itself, so what the host changes in it later is seen by the
// engine too.
TEST(EngineConfig, HostObjectIsSharedNotCopied) {
  auto host = std::make_shared<MinimalHostConfig>();
  vor::init(host);
  EXPECT_EQ(vor::config().get(), host.get());
  // One reference is the test's and one the engine's; the pointer returned by config() in the line
  // above is already gone. A further copy kept elsewhere would make it 3.
  EXPECT_EQ(host.use_count(), 2);
  EXPECT_EQ(vor::config()->sdc_method(), "XYZ");
  // These three are not overridden by the host class, so the answers come from the bodies in
  // TVorConfig.
  EXPECT_FALSE(vor::config()->tab_show_intermediate());
  EXPECT_EQ(vor::config()->container_key(), "");
  EXPECT_EQ(vor::config()->output_root(), "");
  vor::destroy();
  // After destroy only the test's own reference may remain, or the host could not free its
  // configuration.
  EXPECT_EQ(host.use_count(), 1);
  EXPECT_FALSE(vor::config());
}

class NamedFactory : public TVorDatasourceFactory {
 public:
  explicit NamedFactory(std::string name) : name_(std::move(name)) {}
  // A null source is enough here, since listing a registry needs only the name and the
  // description.
  std::shared_ptr<TVorDatasource> create() override { return {}; }
  std::string typeName() override { return name_; }
  std::string description() override { return name_ + " source"; }

 private:
  std::string name_;
};

class NamedExporterFactory : public TVorExporterFactory {
 public:
  explicit NamedExporterFactory(std::string name) : name_(std::move(name)) {}
  std::shared_ptr<TVorExporter> create() override { return {}; }
  std::string typeName() override { return name_; }
  std::string description() override { return "writes " + name_; }

 private:
  std::string name_;
};

TEST(EngineInfo, ListsVersionsAndRegistries) {
  // Taken without a start, so the registries must be empty; this depends on earlier tests in the
  // process having called destroy.
  const std::string empty = vor::info();
  EXPECT_EQ(empty.substr(0, vor::version().size() + 1), vor::version() + "\n");
  for (const char* line : {"\n  Boost version      : 1_", "\n  Arrow version      : Compiled with '",
                           "\n  Parquet version    : Compiled with '", "\n  LibXml2 version    : Compiled with '2.",
                           "\n  Fmt version        : Compiled with '", "\n  OpenSSL version    : Compiled with 'OpenSSL "}) {
    EXPECT_NE(empty.find(line), std::string::npos) << line;
  }
  // The leading quote closes the last version line, so the two headings must follow it directly,
  // with nothing listed under them.
  const std::string tail = "'\nDatasources\nExporters\n";
  EXPECT_EQ(empty.substr(empty.size() - tail.size()), tail);

  vor::registerDatasourceType(std::make_shared<NamedFactory>("Ax"));
  // Registered after "Ax" but listed before it: letters are compared in lower case, and '_' (0x5F)
  // comes before 'a' (0x61), though after 'A' (0x41).
  vor::registerDatasourceType(std::make_shared<NamedFactory>("_x"));
  vor::registerExporterType(std::make_shared<NamedExporterFactory>("TXT"));
  // Has 19 characters, over the column of 16: a longer name is printed in full and followed by one
  // space, while shorter ones are padded.
  vor::registerExporterType(std::make_shared<NamedExporterFactory>("A_NAME_OVER_SIXTEEN"));
  const std::string text = vor::info();
  // The registries belong to the whole process and no destroy follows here, so both are emptied by
  // hand before the next test.
  vor::datasourceRegisterClear();
  vor::exporterRegisterClear();

  EXPECT_EQ(text.substr(text.find("Datasources\n")),
            "Datasources\n"
            "  _x               _x source\n"
            "  Ax               Ax source\n"
            "Exporters\n"
            "  A_NAME_OVER_SIXTEEN writes A_NAME_OVER_SIXTEEN\n"
            "  TXT              writes TXT\n");
}

TEST(EngineInfo, VersionNamesPlatformCompilerAndDate) {
  // The date has the form of the __DATE__ macro, which pads a day below 10 with a space; hence the
  // class of space or digit before the last digit of the day.
  EXPECT_TRUE(std::regex_match(vor::version(),
                               std::regex(R"(VorEngine 1\.0\.0-RC2 - Linux64, compiled by '(GCC|.*[Cc]lang).* \d+\.\d+.*' )"
                                          R"(on '[A-Z][a-z]{2} [ \d]\d \d{4}')")))
      << vor::version();
}

TEST(EngineInfo, BannerHasSixLinesEndedByCrLf) {
  const std::string banner = vor::banner();
  std::size_t lines = 0;
  for (std::size_t pos = 0; pos < banner.size();) {
    const std::size_t end = banner.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "unterminated last line";
    const std::string line = banner.substr(pos, end - pos);
    // find_first_not_of returns npos when the line holds nothing but the listed drawing
    // characters. A stray CR or LF inside a line would be caught here as well.
    EXPECT_EQ(line.find_first_not_of(" _|/\\)"), std::string::npos) << line;
    ++lines;
    // Steps over the CR LF pair. The loop ends only when the last pair closes the text, so a tail
    // without one fails the ASSERT above.
    pos = end + 2;
  }
  EXPECT_EQ(lines, 6u);
}

TEST(EngineInfo, TypeNames) {
  // Values outside the named types, here 5 and -1, must give "none", the same as 0, and not read
  // past a table.
  const std::pair<int, const char*> cases[] = {{0, "none"},   {1, "integer"}, {2, "real"}, {3, "string"},
                                               {4, "boolean"}, {5, "none"},    {-1, "none"}};
  for (const auto& [value, name] : cases) EXPECT_EQ(vor::typeName(static_cast<eVarType>(value)), name) << value;
}

}  // namespace

namespace {

TEST(NameComparator, FoldsAsciiCapitalsOnly) {
  const vor::CaseInsensitiveComparator less;
  // Two names count as the same key when neither is less, as with "ABC" and "abc" in both orders.
  // "\xC3\x89" and "\xC3\xA9", the capital and small e with acute in UTF-8, stay different because
  // only ASCII is folded. The names with a zero byte are built with a length of 3, and they equal
  // "a" because the comparison ends at that byte.
  struct Case {
    std::string a, b;
    bool expected;
  } cases[] = {
      {"abc", "ABD", true},  {"ABC", "abc", false},   {"abc", "ABC", false}, {"ab", "ABC", true},
      {"_x", "Ax", true},    {"Ax", "_x", false},     {"Z", "a", false},     {"\xC3\x89", "\xC3\xA9", true},
      {std::string("a\0b", 3), "a", false},           {"a", std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(less(c.a, c.b), c.expected) << c.a << " < " << c.b;
}

}  // namespace
