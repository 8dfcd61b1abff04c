// The built-in exporters: their registration, parameters, number and text forms, the file step
// and the dataset entry point, over hand-built outputs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>

#include "command.h"
#include "foundation/messages.h"
#include "output/csv_exporter.h"
#include "output/exporters.h"
#include "output/json_exporter.h"
#include "output/sidra_exporter.h"
#include "output_fixtures.h"
#include "prerequisite.h"
#include "scratch_dir.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"

namespace {

namespace fs = std::filesystem;
using vortest::SetVariable;

std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string failure(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no exception";
}

class Exporters : public vortest::ExporterTest {
 protected:

  static std::vector<std::string> names() {
    std::vector<std::string> result;
    for (const auto& factory : vor::listExporters()) result.push_back(factory->typeName());
    return result;
  }

  // SEX (1, 2) by OWNER (boolean), integer cells.
  std::unique_ptr<TVorOutputInternal> crossTable() {
    // The label holds quotes and a semicolon so that CSV has to escape it; code 2 has no label. No
    // record has SEX 2 with OWNER 0, so that cell stays empty.
    SetVariable* sex = world_.variable("SEX", VAR_TYPE_INTEGER, "Sex", {{"1", "Say \"hi\"; bye"}});
    SetVariable* owner = world_.variable("OWNER", VAR_TYPE_BOOLEAN);
    return vortest::tallied("t", TABLE_METHOD_FREQUENCY, {sex, owner}, {{"1", "0"}, {"1", "1"}, {"2", "1"}, {"2", "1"}});
  }

  vortest::PrinterWorld world_;
};

TEST_F(Exporters, RegistryHoldsTheFourBuiltinsWithoutRegardToCase) {
  EXPECT_EQ(names(), (std::vector<std::string>{"CSV", "JSON", "SIDRA", "TXT"}));
  for (const char* type : {"CSV", "csv", "Csv"})
    EXPECT_NE(dynamic_cast<TVorCsvExporter*>(vor::createExporter(type).get()), nullptr) << type;
  EXPECT_NE(vor::createExporter("TXT"), nullptr);
  // Both pointers live until the comparison is done, so the two exporters can't share an address
  // by reuse.
  EXPECT_NE(vor::createExporter("txt"), vor::createExporter("txt")) << "a new exporter on every call";
  // The built-in's own function reports a duplicate as error 111, while the plain registration
  // gives the registry's text; neither attempt changes the four entries.
  EXPECT_EQ(failure([] { vor::registerJsonExporter(); }), vor::formatErrorMessage(111, "JSON"));
  EXPECT_EQ(failure([] { vor::registerExporterType(std::make_shared<TVorJsonExporterFactory>()); }),
            "exporter type [JSON] already registered");
  EXPECT_EQ(names().size(), 4u);
  EXPECT_EQ(failure([] { vor::createExporter("xlsx"); }), "exporter type [xlsx] not found");
  for (const auto& factory : vor::listExporters()) EXPECT_FALSE(factory->create()->isBinary());
}

TEST_F(Exporters, ParametersAreCheckedWithoutRegardToCase) {
  auto csv = vor::createExporter("CSV");
  auto sidra = vor::createExporter("SIDRA");
  auto json = vor::createExporter("JSON");
  // SIDRA takes _header, _level and _separator in mixed case and refuses _format, while names
  // without the underscore pass, even an empty one; YEAR is such a name, which the SIDRA test
  // writes as a constant column. The shared pointers above keep the exporters alive for the raw
  // pointers held here.
  struct Case {
    TVorExporter* exporter;
    const char* name;
    bool valid;
  } cases[] = {
      {csv.get(), "separator", true},  {csv.get(), "Separator", true}, {csv.get(), "delimiter", false},
      {sidra.get(), "_header", true},  {sidra.get(), "_Level", true},  {sidra.get(), "_SEPARATOR", true},
      {sidra.get(), "_format", false}, {sidra.get(), "YEAR", true},    {sidra.get(), "", true},
      {json.get(), "_anything", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.exporter->isValidParam(c.name, "x"), c.valid) << c.name;
}

// The buffer starts with the UTF-8 byte order mark, and each value is followed by the separator,
// the last one too. Texts are quoted with inner quotes doubled, numbers stay bare and without an
// exponent (1234567.0 gives 1234567), and a null is written as an empty text.
TEST_F(Exporters, CsvQuotesTextsDoublesQuotesAndKeepsTheClassicNumbers) {
  TVorCsvWriter writer(";");
  writer.writeText("a");
  writer.writeInteger(1);
  writer.writeReal(2.5);
  writer.endLine();
  writer.writeText("say \"x\"; y");
  writer.writeReal(1234567.0);
  writer.writeReal(0.1);
  writer.writeInteger(-1234567);
  writer.writeNull();
  writer.endLine();
  EXPECT_EQ(writer.contents(), "\xEF\xBB\xBF\"a\";1;2.5;\n\"say \"\"x\"\"; y\";1234567;0.1;-1234567;\"\";\n");

  auto table = crossTable();
  // With false the table is printed as a grid with labels and totals, where the empty cell for SEX
  // 2 and OWNER 0 shows as "-".
  const std::string printed = text(vor::createExporter("CSV")->exportToBuffer(table.get(), false));
  // Skipped cells of the title rows stay as empty cells: every line has the grid's columns.
  EXPECT_EQ(printed,
            "\xEF\xBB\xBF\"PERSON.SEX (Sex)\";\"PERSON.OWNER ()\";\"\";\"\";\n"
            "\"\";\"0. \";\"1. \";\"Total\";\n"
            "\"1. Say \"\"hi\"\"; bye\";1;1;2;\n"
            "\"2\";\"-\";2;2;\n"
            "\"Total\";1;3;4;\n");
}

TEST_F(Exporters, CsvSeparatorParameterLowerCaseSpellingWins) {
  auto table = crossTable();
  auto csv = vor::createExporter("CSV");
  // Skips the three bytes of the byte order mark and stops before the line feed; the 3 is taken
  // off the length because find() counts from the start.
  const auto firstLine = [&] {
    const std::string all = text(csv->exportToBuffer(table.get(), true));
    return all.substr(3, all.find('\n') - 3);
  };
  EXPECT_EQ(firstLine(), "\"SEX1_value\";\"SEX1_label\";\"SEX1_mask\";\"OWNER2_value\";\"OWNER2_label\";"
                         "\"OWNER2_mask\";\"value\";");
  table->options().saveParams["Separator"] = "|";
  EXPECT_EQ(firstLine().substr(0, 14), "\"SEX1_value\"|\"");
  // Both spellings are now in the options, and the lower-case one decides. A separator may have
  // more than one character.
  table->options().saveParams["separator"] = "::";
  EXPECT_EQ(firstLine().substr(0, 15), "\"SEX1_value\"::\"");
}

TEST_F(Exporters, CsvBytesDoNotFollowADecimalCommaLocale) {
  ScratchDir scratch;
  const std::string folder = scratch.path("locales");
  fs::create_directory(folder);
  const auto made = vortest::runCommand("localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 2>&1");
  // localedef may warn (and exit non-zero) while still writing the locale.
  VOR_NEED(fs::exists(folder + "/de_DE.UTF-8/LC_NUMERIC"), "localedef failed: " << made.out);

  // The averages need fractions to show a decimal comma: 2.5 for K = 1, and (1234567 + 1234568) /
  // 2 = 1234567.5 for K = 2, which would also show any grouping of thousands.
  SetVariable* x = world_.variable("X", VAR_TYPE_REAL);
  auto average = vortest::tallied("avg", TABLE_METHOD_AVERAGE, {x, world_.variable("K", VAR_TYPE_INTEGER)},
                                  {{"2.5", "1"}, {"1234567", "2"}, {"1234568", "2"}});
  auto csv = vor::createExporter("CSV");
  const std::string classic = text(csv->exportToBuffer(average.get(), false)) +
                              text(csv->exportToBuffer(average.get(), true));
  ASSERT_NE(classic.find(";2.5;"), std::string::npos) << classic;
  ASSERT_NE(classic.find(";1234567.5;"), std::string::npos) << classic;

  // The switch happens in a child process: it leaves this process's locale alone, and what the C
  // library keeps of a LOCPATH lookup dies with the child.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    // LOCPATH must be set before the locale is looked up, as it tells the C library where to
    // search for the generated one.
    setenv("LOCPATH", folder.c_str(), 1);
    bool switched = false;
    try {
      std::locale::global(std::locale("de_DE.UTF-8"));
      // The decimal point is checked because a switch that changed nothing would let the test pass
      // without testing anything.
      switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::localeconv()->decimal_point[0] == ',';
    } catch (const std::exception&) {
    }
    // _exit() leaves without destructors or exit handlers, so the child doesn't run the clean-up
    // that belongs to the parent. Code 3 stands for a locale that couldn't be set, 4 for a failed
    // or short write.
    if (!switched) _exit(3);
    const std::string bytes =
        text(csv->exportToBuffer(average.get(), false)) + text(csv->exportToBuffer(average.get(), true));
    const bool written = write(pipeEnds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    _exit(written ? 0 : 4);
  }
  // The parent must close its own write end, or read() would never report the end of the data.
  close(pipeEnds[1]);
  std::string comma;
  char buffer[4096];
  // Reads to the end before waiting: a child blocked on a full pipe could not exit, and waitpid()
  // would hang.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) comma.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  VOR_NEED(WEXITSTATUS(status) != 3, "the generated locale could not be set");
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(comma, classic);
}

// Lines hold level, SEX, OWNER and count, so 1;2;1;2; is two records with SEX 2 and OWNER 1.
// Totals and the empty cell are left out.
TEST_F(Exporters, SidraWritesRegularCellsWithLevelAndConstants) {
  auto table = crossTable();
  auto sidra = vor::createExporter("SIDRA");
  EXPECT_EQ(text(sidra->exportToBuffer(table.get(), false)),
            "\xEF\xBB\xBF" "1;1;0;1;\n1;1;1;1;\n1;2;1;2;\n");
  // The option names and their true or false values are read without regard to case. The names
  // without an underscore become constant columns in front, in name order, so AREA comes before
  // YEAR.
  table->options().saveParams = {{"_header", "TRUE"}, {"_level", "False"}, {"YEAR", "2020"}, {"AREA", "x\"y"},
                                 {"_SEPARATOR", ","}};
  EXPECT_EQ(text(sidra->exportToBuffer(table.get(), false)),
            "\xEF\xBB\xBF\"AREA\",\"YEAR\",\"SEX\",\"OWNER\",\"VALUE\",\n"
            "\"x\"\"y\",\"2020\",1,0,1,\n\"x\"\"y\",\"2020\",1,1,1,\n\"x\"\"y\",\"2020\",2,1,2,\n");

  TVorOutputInternal list(nullptr);
  list.setType(OUTPUT_TYPE_AREALIST);
  EXPECT_EQ(failure([&] { sidra->exportToBuffer(&list, false); }), "SIDRA can be exporter only for TABLEs");
  TVorOutputInternal empty(nullptr);
  // With no dimensions and no cells to write, the header still has LEVEL, which is on unless
  // _level turns it off.
  empty.options().saveParams["_header"] = "true";
  EXPECT_EQ(text(sidra->exportToBuffer(&empty, false)), "\xEF\xBB\xBF\"LEVEL\";\"VALUE\";\n");
}

TEST_F(Exporters, ExportOutputReplacesTheFileWholeOrLeavesItAsItWas) {
  ScratchDir scratch;
  auto table = crossTable();
  auto csv = vor::createExporter("CSV");
  const std::string target = scratch.write("t.csv", "old contents");
  chmod(target.c_str(), 0640);
  csv->exportOutput(table.get(), target, true);
  EXPECT_EQ(vortest::readFile(target), text(csv->exportToBuffer(table.get(), true)));
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1)
      << "no temporary file stays behind";

  const std::string missing = scratch.path("none/t.csv");
  EXPECT_EQ(failure([&] { csv->exportOutput(table.get(), missing, false); }),
            "Can't open file [" + missing + "] to write");

  // A target that cannot be replaced (a folder) keeps what it was, and so does its folder.
  const std::string folder = scratch.path("folder.csv");
  fs::create_directory(folder);
  EXPECT_EQ(failure([&] { csv->exportOutput(table.get(), folder, false); }),
            "Can't open file [" + folder + "] to write");
  EXPECT_TRUE(fs::is_directory(folder));
  // Just t.csv and folder.csv: the failed replacement left no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 2);

  // A VIEW is refused before anything is rendered or touched.
  TVorOutputInternal view(nullptr);
  view.setType(OUTPUT_TYPE_AREALIST);
  view.setMethod(TABLE_METHOD_VIEW);
  const std::string viewPath = scratch.path("v.csv");
  EXPECT_EQ(failure([&] { csv->exportOutput(&view, viewPath, false); }), vor::formatErrorMessage(115));
  // The folder of this path doesn't exist, so error 115 instead of the "Can't open file" text
  // shows that the view is checked first.
  EXPECT_EQ(failure([&] { csv->exportOutput(&view, missing, false); }), vor::formatErrorMessage(115));
  EXPECT_FALSE(fs::exists(viewPath));
}

TEST_F(Exporters, ExportDatasetWritesTheRawFormAndFallsBackToCsv) {
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> report(
      vortest::listDataset({{"key", "Key", "", VAR_TYPE_STRING, -1, {}}, {"value", "Value", "", VAR_TYPE_STRING, -1, {}}},
                           {{"entity", "PERSON"}, {"records", "null"}}),
      [](TVorDataset* d) { d->release(); });
  // The header uses the column names key and value, not the capitalised strings given beside them.
  // The text null comes out as an empty cell here and as "-" in the TXT form.
  const std::string csv = text(vor::exportDataset("CSV", report.get()));
  EXPECT_EQ(csv, "\xEF\xBB\xBF\"key\";\"value\";\n\"entity\";\"PERSON\";\n\"records\";\"\";\n");
  EXPECT_EQ(text(vor::exportDataset("xlsx", report.get())), csv);
  // The TXT export also writes a line feed to standard output, so the capture covers just this
  // call.
  testing::internal::CaptureStdout();
  const std::string txt = text(vor::exportDataset("txt", report.get()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
  // Two columns: the first right by the every-third rule, the last right as the last.
  EXPECT_EQ(txt,
            "+---------+--------+\n"
            "|     key |  value |\n"
            "+---------+--------+\n"
            "|  entity | PERSON |\n"
            "| records |      - |\n"
            "+---------+--------+\n");
  // The dataset stays the caller's and usable.
  EXPECT_EQ(report->rowCount(), 2);

  // Without columns there is still the byte order mark and one empty line.
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> none(vortest::listDataset({}, {}),
                                                            [](TVorDataset* d) { d->release(); });
  EXPECT_EQ(text(vor::exportDataset("CSV", none.get())), "\xEF\xBB\xBF\n");
}

TEST_F(Exporters, TextDecimalsComeFromTheOutputOption) {
  SetVariable* x = world_.variable("X", VAR_TYPE_REAL);
  auto average = vortest::tallied("avg", TABLE_METHOD_AVERAGE, {x, world_.variable("K", VAR_TYPE_INTEGER)},
                                  {{"12.3456", "1"}, {"7", "2"}});
  auto txt = vor::createExporter("TXT");
  const std::string four = text(txt->exportToBuffer(average.get(), false));
  EXPECT_NE(four.find("| 12.3456 |"), std::string::npos) << four;
  EXPECT_NE(four.find("|  7.0000 |"), std::string::npos) << four;
  // The option changes the rendering of the same table: 12.3456 is rounded to 12.35, and 7 is
  // padded to 7.00. Without it four decimals were shown.
  average->options().decimals = 2;
  const std::string two = text(txt->exportToBuffer(average.get(), false));
  EXPECT_NE(two.find("|   12.35 |"), std::string::npos) << two;
  EXPECT_NE(two.find("|    7.00 |"), std::string::npos) << two;
  // Integers never show decimals.
  auto counts = vortest::tallied("counts", TABLE_METHOD_FREQUENCY, {world_.variable("C", VAR_TYPE_INTEGER)},
                                 {{"1"}, {"2"}, {"2"}});
  counts->options().decimals = 2;
  const std::string whole = text(txt->exportToBuffer(counts.get(), false));
  // Key 2 holds 2 of 3 records, a share of 66.67 with the two decimals, while the counts and the
  // full 100 show none.
  EXPECT_NE(whole.find("|      2 | 66.67 |"), std::string::npos) << whole;
  EXPECT_NE(whole.find("|      3 |   100 |     100 |"), std::string::npos) << whole;
}

}  // namespace
