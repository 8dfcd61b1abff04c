/*
 * Runs one fixed program over a generated census and keeps the results by name, so charts can be
 * built from real tables. The first request triggers the run and later ones read the same map. A
 * run that succeeds also installs its dictionary and session in the project, a side effect that
 * later code in the test program sees. Results made by hand bypass the engine.
 */
#include "chart_fixtures.h"

#include <map>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "output_result_builder.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace vortest::charts {

namespace {

// Order matters: t_rooms and sexes precede the area list that names them, and so do POPULATION and
// the two T_Area_ tables.
const char* const kProgram = R"(
TABLE by_sex FREQUENCY OF PERSON.SEX
TABLE prov_sex FREQUENCY OF PROVINCE.PROV BY PERSON.SEX
TABLE t_rooms FREQUENCY OF HOUSEHOLD.ROOMS
TABLE sexes FREQUENCY OF PERSON.SEX
TABLE areas AREALIST OF PROVINCE, PROVINCE.PROVNAME, t_rooms, sexes SORT DESC PROVNAME 5 TITLE "Provinces"
TABLE mean_income AVERAGE OF PERSON.INCOME BY PERSON.SEX DECIMALS 2
DEFINE PROVINCE.POPULATION AS COUNT PERSON VARLABEL "Population"
TABLE plain_areas AREALIST OF PROVINCE, PROVINCE.PROVNAME, PROVINCE.POPULATION
TABLE names_only AREALIST OF PROVINCE, PROVINCE.PROVNAME
TABLE titled_sex FREQUENCY OF PERSON.SEX TITLE "Persons by sex"
TABLE T_Area_SEX FREQ PERSON.SEX
TABLE T_Area_INCOME AVERAGE PERSON.INCOME
TABLE sex_income AREALIST PROVINCE, T_Area_SEX, T_Area_INCOME
)";

// After a failure `error` is set, but `results` may still hold the outputs built before it.
struct CensusRun {
  std::map<std::string, std::shared_ptr<const OutputResult>> results;
  std::string error;
};

CensusRun runCensus() {
  CensusRun run;
  const QString path = vortest::gui::guiGeneratedCensus(300);
  if (path.isEmpty()) {
    run.error = "no census";
    return run;
  }
  vortest::gui::ensureEngine();
  std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary);
  // Static because the session keeps being used by the project after this function returns, and it
  // was given the listener's address.
  static vortest::CollectingListener listener;
  session->setErrorsListener(&listener);
  try {
    session->executeText(kProgram, nullptr);
  } catch (const std::exception& e) {
    run.error = e.what();
    for (const std::string& brief : listener.briefs()) run.error += "\n" + brief;
    return run;
  }
  for (TVorOutput* output : session->outputs()) {
    OutputResultBuilder builder;
    std::shared_ptr<const OutputResult> result(builder.buildOutputResult(output, session, {0, 1, 2, 3}, 0));
    if (result == nullptr) {
      run.error = builder.errorText();
      return run;
    }
    run.results[result->getName()] = result;
  }
  // Reached only when every output was built, so a failed run leaves the project as it was.
  TfrmProject::setDictionary(dictionary);
  TfrmProject::setSession(session);
  return run;
}

}  // namespace

std::shared_ptr<const OutputResult> censusResult(const std::string& name, std::string* error) {
  // Initialised once, even when the run fails: a failure is remembered and reported again, not
  // retried.
  static const CensusRun run = runCensus();
  const auto found = run.results.find(name);
  if (found == run.results.end()) {
    // A run without an error can still lack the name, which then gives "no result" and the name.
    if (error != nullptr) *error = run.error.empty() ? "no result " + name : run.error;
    return nullptr;
  }
  return found->second;
}

std::shared_ptr<const OutputResult> handResult(const std::vector<std::string>& labels,
                                               const std::vector<std::string>& headings,
                                               const std::vector<std::vector<std::string>>& cells) {
  auto result = std::make_shared<OutputResult>();
  result->setName("hand");
  result->setType(0);
  result->setRowKeys(labels);
  result->setVariableLabels(labels);
  result->setDimensionNames(headings);
  result->setCells(cells);
  return result;
}

}  // namespace vortest::charts
