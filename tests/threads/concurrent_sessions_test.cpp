// Sixteen threads, each with its own dictionary, session and listener over one database, compile
// and run sixteen different programs at once, three rounds with the programs rotated. Each result
// must equal what the same program gives on a single thread. Under ThreadSanitizer this also shows
// races in our own code; races inside the uninstrumented system libraries stay invisible, which
// is why the results are compared too.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "collecting_listener.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/config.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

constexpr int kThreads = 16;
constexpr int kRounds = 3;

class QuietConfig : public TVorConfigImpl {
 public:
  bool plugins_load() override { return false; }
  bool logs_enable() override { return false; }
};

// Every table method, DEFINE kinds, disclosure control, a selection file, an area list, TABOP and
// TABLIST, and two programs that do not compile. "@SELECTION@" stands for the selection file.
const std::vector<std::string>& programs() {
  static const std::vector<std::string> list = {
      "TABLE f FREQUENCY OF PERSON.AGE BY PERSON.WORKER",
      "TABLE a AVERAGE OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2",
      "TABLE mx MAXIMUM OF PERSON.AGE BY HOUSEHOLD.OWNER\nTABLE mn MINIMUM OF PERSON.AGE BY HOUSEHOLD.OWNER",
      "TABLE md MEDIAN OF PERSON.INCOME BY PROVINCE.PROV\nTABLE s SUM OF PERSON.INCOME BY PERSON.WORKER",
      "TABLE q QUANTILE OF PERSON.AGE 2\nTABLE g GINI OF PERSON.INCOME",
      "TABLE st STATS OF PERSON.AGE, PERSON.INCOME",
      "TABLE v VIEW OF PERSON, PERSON.AGE, PERSON.NAME, PROVINCE.PROV",
      "DEFINE HOUSEHOLD.N AS COUNT OF PERSON\nDEFINE HOUSEHOLD.MA AS AVERAGE OF PERSON.AGE\n"
      "DEFINE PERSON.G AS RECODE OF PERSON.AGE (0:17 -> 1) (18:120 -> 2)\n"
      "TABLE t FREQUENCY OF PERSON.G\nTABLE u FREQUENCY OF HOUSEHOLD.N\nTABLE w AVERAGE OF HOUSEHOLD.MA BY PROVINCE.PROV",
      "DEFINE PERSON.K AS SWITCH CASE PERSON.AGE < 40 ASSIGN 1 ELSE 2\nDEFINE PERSON.D AS PERSON.AGE * 2\n"
      "TABLE t FREQUENCY OF PERSON.K\nTABLE u SUM OF PERSON.D BY PERSON.K",
      "TABLE s FREQUENCY OF HOUSEHOLD.ROOMS SDC \"RR4\"\nTABLE u FREQUENCY OF HOUSEHOLD.ROOMS",
      "RUNDEF r SELECTION \"@SELECTION@\"\nTABLE t FREQUENCY OF PERSON.WORKER",
      "TABLE w FREQUENCY OF PERSON.WORKER DECIMALS 1\n"
      "TABLE al AREALIST OF PROVINCE, PROVINCE.PNAME, PROVINCE.PAREA, w SORT PAREA",
      "TABLE a FREQUENCY OF PERSON.WORKER\nTABLE t TABOP OF a * 2",
      "TABLE b AVERAGE OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\nTABLE c FREQUENCY OF PROVINCE.PROV\n"
      "TABLE l TABLIST OF PROVINCE, b, c",
      "TABLE t FREQUENCY OF PERSON.NOSUCH",
      "TABLE t FREQUENCY OF PERSON.AGE BY }",
  };
  return list;
}

class ConcurrentSessions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vor::init(std::make_shared<QuietConfig>());
    scratch_ = new ScratchDir();
    vortest::CensusFixture fixture(scratch_->path(), "Census", false);
    // Provinces get compound codes so that a table list can be keyed by them.
    TVorEntity* province = fixture.dictionary->findEntity("PROVINCE");
    vortest::fixtureSpecialVariable(*fixture.dictionary, province, false);
    for (auto& record : fixture.root.children.front().second)
      record.values["province@cmpcode"] = record.values.at("PROV");
    database_ = fixture.writeDatabase();
    selection_ = scratch_->write("selection.json", R"({"selections": [{"entity": "PROVINCE", "codes": ["11"]}]})");
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
    vor::destroy();
  }

  static std::string program(int i) {
    std::string text = programs()[static_cast<std::size_t>(i)];
    const auto at = text.find("@SELECTION@");
    if (at != std::string::npos) text.replace(at, 11, selection_);
    return text;
  }

  // What a run shows: the compile messages, or each output's name and JSON without its date.
  static std::string result(TVorSession& session, vortest::CollectingListener& listener, const std::string& text) {
    listener.reset();
    std::string out;
    try {
      session.executeText(text, nullptr);
    } catch (const vor::exception& e) {
      out += std::string("raised: ") + e.what() + "\n";
    }
    for (const auto& brief : listener.briefs()) out += brief + "\n";
    static const std::regex date("\"date\": *\"[^\"]*\"");
    for (TVorOutput* output : session.outputs())
      out += output->name() + "\n" + std::regex_replace(output->toJson(), date, "\"date\": \"\"") + "\n";
    return out;
  }

  static ScratchDir* scratch_;
  static std::string database_;
  static std::string selection_;
};

ScratchDir* ConcurrentSessions::scratch_ = nullptr;
std::string ConcurrentSessions::database_;
std::string ConcurrentSessions::selection_;

TEST_F(ConcurrentSessions, SixteenThreadsGiveTheSingleThreadedResults) {
  ASSERT_EQ(programs().size(), static_cast<std::size_t>(kThreads));
  std::vector<std::string> expected;
  for (int p = 0; p < kThreads; ++p) {
    auto dictionary = vor::readDictionary(database_, nullptr, true);
    auto session = vor::makeDefaultSession(dictionary);
    vortest::CollectingListener listener;
    session->setErrorsListener(&listener);
    expected.push_back(result(*session, listener, program(p)));
  }
  // The two programs that do not compile report errors; the others give outputs.
  for (int p = 0; p < kThreads; ++p) {
    const bool failing = p >= kThreads - 2;
    EXPECT_EQ(expected[static_cast<std::size_t>(p)].find("SE_") != std::string::npos, failing)
        << program(p) << "\n" << expected[static_cast<std::size_t>(p)];
  }

  // results[thread][round]
  std::vector<std::vector<std::string>> results(kThreads, std::vector<std::string>(kRounds));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &results] {
      try {
        auto dictionary = vor::readDictionary(database_, nullptr, true);
        auto session = vor::makeDefaultSession(dictionary);
        vortest::CollectingListener listener;
        session->setErrorsListener(&listener);
        for (int r = 0; r < kRounds; ++r)
          results[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)] =
              result(*session, listener, program((t + r) % kThreads));
      } catch (const std::exception& e) {
        results[static_cast<std::size_t>(t)][0] = std::string("thread failed: ") + e.what();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int r = 0; r < kRounds; ++r) {
      const int p = (t + r) % kThreads;
      EXPECT_EQ(results[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)], expected[static_cast<std::size_t>(p)])
          << "thread " << t << ", round " << r << ", program " << p;
    }
  }
}

}  // namespace
