// Session benchmark, the engine's half: writes a database of one entity PERSON with N records
// (AGE cycling 0..99) through the creation calls, opens it, and runs "TABLE t FREQUENCY OF
// PERSON.AGE" through a session, single-threaded, warm, best of three. Prints the person file,
// the run time in ms and the check sum (the sum of age times count over the cells).
//   session_bench <folder> <records>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "foundation/messages.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/load_state.h"
#include "storage/variable_vbfx.h"
#include "storage/vxdb_operations.h"
#include "vorengine/creation_info.h"
#include "vorengine/dictionary_io.h"
#include "stderr_listener.h"
#include "vorengine/errors_listener.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

namespace {

// Writes the database; answers the container's path and, through file, the person file.
std::string writeDatabase(const std::string& folder, std::int64_t records, std::string& file) {
  TVorDatabaseCreationInfo info;
  info.database.name = "bench";
  info.database.folder = folder;
  info.database.label = "Session benchmark";
  info.database.author = "bench";
  info.database.encrypted = false;
  auto d = std::make_shared<TVorDictionaryVbfx>();
  d->setUserData(&info);
  auto* root = dynamic_cast<TVorEntityInternalVbfx*>(d->createEntity(nullptr));
  root->setName("CENSUS");
  root->setActive(true);
  d->setRoot(std::shared_ptr<TVorEntity>(root));
  auto* person = dynamic_cast<TVorEntityInternalVbfx*>(d->createEntity(root));
  person->setName("PERSON");
  person->setActive(true);
  auto* age = dynamic_cast<TVorVariableInternalVbfx*>(d->createVariable({{"type", std::string("integer")}, {"local", 0}}, person));
  age->setName("AGE");
  age->setActive(true);
  person->addVariable(age);

  root->createLoadState(nullptr);
  person->createLoadState(root->loadState());
  age->createLoadState();
  root->openWrite(1);
  person->openWrite(2);
  person->writePointer(0);
  for (std::int64_t i = 0; i < records; ++i) {
    age->setInteger(i % 100);
    age->setState(VAR_STATE_REGULAR);
    age->write();
    ++static_cast<TVorCreateEntityState*>(person->loadState())->count;
  }
  person->writePointer(static_cast<int>(records));
  root->closeWrite();
  person->closeWrite();
  file = folder + "/" + d->entityFiles().at("person");
  vor::createVxdbFile(d);
  return folder + "/bench.vxdb";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: session_bench <folder> <records>\n");
    return 2;
  }
  try {
    vor::init_error_table();
    vor::init_msgs_table();
    std::string file;
    const std::string path = writeDatabase(argv[1], std::atoll(argv[2]), file);
    auto dictionary = vor::readDictionary(path, nullptr, true);
    auto session = vor::makeDefaultSession(dictionary);
    StderrListener listener;
    session->setErrorsListener(&listener);
    double best = std::numeric_limits<double>::infinity();
    double check = 0;
    for (int round = 0; round < 4; ++round) {  // the first round warms the page cache
      const auto start = std::chrono::steady_clock::now();
      session->executeText("TABLE t FREQUENCY OF PERSON.AGE", nullptr);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (round > 0 && ms < best) best = ms;
      check = 0;
      session->outputs().front()->forEachCell([&check](const TVorCellKey& key, double value, bool total) {
        if (!total) check += std::stod(vor::variant_to_string(key[0])) * value;
      });
    }
    std::printf("%s\t%.1f\t%.0f\n", file.c_str(), best, check);
  } catch (const vor::exception& e) {
    std::fprintf(stderr, "session_bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
