// Result records and display tables of real runs over the generated census.
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "output_result_builder.h"
#include "result_dump.h"
#include "result_grid.h"
#include "result_table_builder.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

using namespace vortest::gui;

namespace {

// Seventeen tables are defined and six of them feed others: t_rooms and sexes go into areas,
// l_rooms and l_sexes into pair, educ and rooms_n into the TABOP tables. That leaves the 11
// outputs expected below, so adding a table here changes that count as well as both golden files.
const char* const kProgram = R"(
TABLE sexes FREQUENCY OF PERSON.SEX
TABLE educ FREQUENCY OF PERSON.EDUCATION
TABLE literate FREQUENCY OF PERSON.LITERATE
TABLE by_sex FREQUENCY OF PERSON.SEX
TABLE educ_share TABOP OF educ * 100 / educ DECIMALS 1
TABLE prov_sex FREQUENCY OF PROVINCE.PROV BY PERSON.SEX
TABLE three FREQUENCY OF PERSON.SEX BY PERSON.LITERATE BY PERSON.EDUCATION
TABLE mean_income AVERAGE OF PERSON.INCOME BY PERSON.SEX DECIMALS 2
TABLE mean_income2 AVERAGE OF PERSON.INCOME BY PERSON.SEX BY PERSON.LITERATE
TABLE t_rooms FREQUENCY OF HOUSEHOLD.ROOMS
TABLE areas AREALIST OF PROVINCE, PROVINCE.PROVNAME, t_rooms, sexes SORT DESC PROVNAME 5 TITLE "Provinces"
TABLE l_rooms FREQUENCY OF PROVINCE.PROV BY HOUSEHOLD.ROOMS
TABLE l_sexes FREQUENCY OF PROVINCE.PROV BY PERSON.SEX
TABLE pair TABLIST OF PROVINCE, l_rooms, l_sexes
TABLE rooms_n FREQUENCY OF HOUSEHOLD.ROOMS
TABLE percent TABOP OF rooms_n * 100 / rooms_n DECIMALS 1
TABLE rooms SUM OF HOUSEHOLD.ROOMS BY PROVINCE.PROV
)";

}  // namespace

class ResultCensusTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs the whole program once, then takes each output through record, grid and display table.
  // The dumps are collected in two texts in the order of the session's outputs, so a change of
  // order alone also shows up as a difference.
  void recordsAndTablesOfEveryKind() {
    const QString path = guiGeneratedCensus(300);
    QVERIFY(!path.isEmpty());
    ensureEngine();
    // The session is given this object's address, so the listener is declared first and is
    // destroyed after the local session pointer.
    vortest::CollectingListener listener;
    std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
    std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(&listener);
    try {
      session->executeText(kProgram, nullptr);
    } catch (const std::exception& e) {
      // The messages collected by the listener are added to the exception's text, so the failure
      // shows what the engine reported during the run.
      std::string messages = e.what();
      for (const std::string& brief : listener.briefs()) messages += "\n" + brief;
      QFAIL(messages.c_str());
    }
    // Tables listed by an area list or a table list are intermediate: the run drops them.
    QCOMPARE(session->outputs().size(), std::size_t{11});

    std::string records;
    std::string tables;
    for (TVorOutput* output : session->outputs()) {
      OutputResultBuilder builder;
      std::unique_ptr<OutputResult> result(builder.buildOutputResult(output, session, {0, 1, 2, 3}, 0));
      // A null result means the builder failed, and its error text becomes the failure message.
      QVERIFY2(result != nullptr, builder.errorText().c_str());
      records += vortest::results::dumpRecord(*result) + "\n";
      std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(result.get()));
      const ResultTable table = buildResultTable(2, 0, result.get(), grid->getHeaderRows(), false, false);
      tables += "== " + result->getName() + "\n" + vortest::results::dumpTable(table) + "\n";
    }
    const std::string recordsDiff = vortest::results::compareGolden("results_census_records.txt", records);
    // A difference here ends the test before the tables are compared, so a second one may appear
    // only after the first is settled. When goldens are being updated, both files are written in
    // one run.
    QVERIFY2(recordsDiff.empty(), recordsDiff.c_str());
    const std::string tablesDiff = vortest::results::compareGolden("results_census_tables.txt", tables);
    QVERIFY2(tablesDiff.empty(), tablesDiff.c_str());
  }
};

VORX_GUI_TEST_MAIN(ResultCensusTest)
#include "result_census_golden_test.moc"
