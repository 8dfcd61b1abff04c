// A written selection file restricts a run exactly as the inline selection of its codes does,
// and both keep the persons the census's own data file places in those areas.
#include <QtTest/QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "collecting_listener.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "output_cells.h"
#include "scratch_dir.h"
#include "selection_fixtures.h"
#include "vorengine/session.h"

using namespace selectiontest;
using vortest::gui::prompter;

namespace {

// Runs one frequency table three ways over the generated census: restricted by a file the
// selection builder saved, restricted by the same codes written inline, and unrestricted. Each run
// opens its own session on the census and reduces the last output to a map of cells, empty when
// the run gave no output. The file run must match the inline run cell by cell. Its sum must also
// match a count taken straight from the data file, so a fault common to both runs would still
// show.
std::map<std::string, std::int64_t> runCells(const std::string& program) {
  vortest::CollectingListener listener;
  std::shared_ptr<TVorSession> session = vor::makeDefaultSession(census());
  session->setErrorsListener(&listener);
  try {
    session->executeText(program, nullptr);
  } catch (const std::exception& error) {
    QTest::qFail(error.what(), __FILE__, __LINE__);
  }
  session->setErrorsListener(nullptr);
  for (const std::string& brief : listener.briefs()) qWarning("%s", brief.c_str());
  if (session->outputs().empty()) return {};
  return vortest::outputCells(session->outputs().back());
}

// Persons in the census's data file whose province (columns 2-3) or province and municipality
// (columns 2-6) are listed.
std::int64_t personsIn(const std::set<std::string>& areas) {
  // The 300 has to agree with the size of the census the sessions read, or the two counts would
  // describe different data.
  const std::filesystem::path data =
      std::filesystem::path(vortest::gui::guiGeneratedCensus(300).toStdString()).parent_path() / "census.dat";
  std::ifstream in(data);
  std::int64_t count = 0;
  // For a line starting 201002, columns 2-3 give 01 and columns 2-6 give 01002. The length test
  // keeps both substr calls in range, and the || counts a person once even if both codes are
  // listed.
  for (std::string line; std::getline(in, line);)
    if (line.size() > 6 && line[0] == '2' && (areas.count(line.substr(1, 2)) || areas.count(line.substr(1, 5))))
      ++count;
  return count;
}

std::int64_t total(const std::map<std::string, std::int64_t>& cells) {
  std::int64_t sum = 0;
  for (const auto& [key, value] : cells) sum += value;
  return sum;
}

}  // namespace

class SelectionRundefTest : public QObject {
  Q_OBJECT

 private slots:
  void aWrittenFileSelectsAsItsInlineCodes() {
    QVERIFY(censusRoot() != nullptr);
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path()) + "/areas-sel.json";
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    SelectionTreeUnit* lagos = child(top, "02");
    expand(builder, aurora);
    expand(builder, lagos);
    toggleMark(builder, child(aurora, "01002"));
    toggleMark(builder, child(lagos, "02001"));
    // Province 03 is marked whole while 01 and 02 are marked through one municipality each, so the
    // saved file has to carry codes of two levels.
    toggleMark(builder, child(top, "03"));
    prompter().answer(path);
    QVERIFY(builder.saveToChosenFile(SelectionBuilder::kFileCaption, "default_outside_directory",
                                     SelectionBuilder::kFilter));

    const std::string table = "TABLE t FREQUENCY OF PERSON.SEX\n";
    const auto fromFile = runCells("RUNDEF SELECTION \"" + path.toStdString() + "\"\n" + table);
    const auto inline_ = runCells(
        "RUNDEF SELECTION MUNICIPALITY = \"01002\" OR MUNICIPALITY = \"02001\" OR PROVINCE = \"03\"\n" + table);
    const auto whole = runCells(table);
    QVERIFY(!fromFile.empty());
    QCOMPARE(fromFile, inline_);
    QCOMPARE(total(fromFile), personsIn({"01002", "02001", "03"}));
    // Strictly fewer than the unrestricted run, which shows that the selection really left persons
    // out.
    QVERIFY(total(fromFile) < total(whole));
  }
};

VORX_GUI_TEST_MAIN(SelectionRundefTest)
#include "selection_rundef_test.moc"
