// Programs run end to end through a session over a container database written by the fixture
// writer: tallies reach the outputs, progress reaches the host, a cancelled run is still recorded.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

class SessionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    vortest::CensusFixture fixture(scratch_.path(), "Census", false);
    dictionary_ = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
    ASSERT_TRUE(dictionary_);
    session_ = vor::makeDefaultSession(dictionary_);
    session_->setErrorsListener(&listener_);
  }

  // Every cell of the output as "key|key=value", totals marked with a leading '*'.
  static std::map<std::string, double> cells(TVorOutput* output) {
    std::map<std::string, double> out;
    output->forEachCell([&out](const TVorCellKey& key, double value, bool total) {
      std::string text = total ? "*" : "";
      for (std::size_t i = 0; i < key.size(); ++i) text += (i ? "|" : "") + vor::variant_to_string(key[i]);
      out[text] = value;
    });
    return out;
  }

  ScratchDir scratch_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorSession> session_;
  vortest::CollectingListener listener_;
};

TEST_F(SessionRun, AFrequencyTableCountsTheRecords) {
  session_->executeText("RUNDEF owners\nTABLE t FREQUENCY OF HOUSEHOLD.OWNER", nullptr);
  ASSERT_EQ(session_->outputs().size(), 1u);
  const auto got = cells(session_->outputs().front());
  // Two of the four households own their dwelling; no state is missing or not applicable.
  EXPECT_EQ(got, (std::map<std::string, double>{{"*$mv$", 0}, {"*$na$", 0}, {"*$tot$", 4}, {"0", 2}, {"1", 2}}));
  EXPECT_EQ(session_->history()->name(0), "run001_owners");
  EXPECT_EQ(session_->history()->outputs(0), session_->outputs());
}

TEST_F(SessionRun, ProgressReachesTheHostAndACancelledRunIsRecorded) {
  std::vector<int> percents;
  int marker = 0;
  session_->setCallback([&](void* data, int, int, int percent, void* reserved) {
    EXPECT_EQ(data, &marker);
    EXPECT_EQ(reserved, nullptr);
    percents.push_back(percent);
    return true;
  });
  session_->executeText("TABLE t FREQUENCY OF PERSON.WORKER", &marker);
  // Five persons: the first crossing is not reported, the first report cancels.
  EXPECT_EQ(percents.size(), 1u);
  EXPECT_EQ(session_->history()->size(), 1);
  EXPECT_EQ(session_->outputs().size(), 1u);
}

}  // namespace
