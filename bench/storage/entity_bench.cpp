// Entity-file read benchmark, the engine's half: writes one entity of N records through the
// creation calls (openWrite, set*, write, writePointer, closeWrite), then reads every variable of
// every record through the variable interface (open, next, the getters), single-threaded, warm,
// best of three. Prints the file and the read time in ms.
//   entity_bench <folder> <records>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/load_state.h"
#include "storage/variable_vbfx.h"
#include "vorengine/creation_info.h"

namespace {

// Creates a variable of the given type under e, names and activates it, and adds it to the entity.
// The cast gives main the storage class's pointer, which it uses for both writing and reading.
TVorVariableInternalVbfx* variable(TVorDictionary& d, TVorEntity* e, const char* name, const char* type) {
  auto* v = dynamic_cast<TVorVariableInternalVbfx*>(d.createVariable({{"type", std::string(type)}, {"local", 0}}, e));
  v->setName(name);
  v->setActive(true);
  e->addVariable(v);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: entity_bench <folder> <records>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::int64_t records = std::atoll(argv[2]);
  TVorDatabaseCreationInfo info;
  info.database.name = "bench";
  info.database.folder = folder;
  info.database.encrypted = false;
  TVorDictionaryVbfx d;
  // d receives the address of info, so info is declared first and is destroyed after d.
  d.setUserData(&info);
  auto* root = dynamic_cast<TVorEntityInternalVbfx*>(d.createEntity(nullptr));
  root->setName("ROOT");
  // A shared_ptr owns root from here on; the raw pointer stays for the calls below and must not be
  // deleted or wrapped a second time.
  d.setRoot(std::shared_ptr<TVorEntity>(root));
  auto* person = dynamic_cast<TVorEntityInternalVbfx*>(d.createEntity(root));
  person->setName("PERSON");
  auto* code = variable(d, person, "CODE", "integer");
  auto* real = variable(d, person, "REAL", "real");
  auto* flag = variable(d, person, "FLAG", "boolean");
  auto* text = variable(d, person, "TEXT", "string");
  const std::vector<TVorVariableInternalVbfx*> all = {code, real, flag, text};

  root->createLoadState(nullptr);
  // The person's load state is built on the root's, so the root's has to exist first.
  person->createLoadState(root->loadState());
  for (auto* v : all) v->createLoadState();
  root->openWrite(0);
  person->openWrite(1);
  // This pointer and the one after the loop bracket the persons of the single root record: 1000
  // records give 0 and 1000.
  person->writePointer(0);
  for (std::int64_t i = 0; i < records; ++i) {
    // The multiplier scatters the codes instead of letting them rise by one: record 127 gives
    // 1005713 % 1000003 = 5710.
    code->setInteger((i * 7919) % 1000003);
    real->setReal(static_cast<double>(i % 100000) * 0.25);
    flag->setInteger(i % 3 == 0);
    text->setString(("area-" + std::to_string(i % 5000)).c_str());
    // Each variable writes once per record, which keeps the four columns equally long.
    for (auto* v : all) v->write();
  }
  person->writePointer(static_cast<int>(records));
  root->closeWrite();
  person->closeWrite();
  d.setFilePath(folder);
  root->setFileName(d.entityFiles().at("ROOT"));
  person->setFileName(d.entityFiles().at("PERSON"));
  person->setPopulation(records);

  double best = std::numeric_limits<double>::infinity();
  std::int64_t check = 0;
  for (int round = 0; round < 4; ++round) {  // the first round warms the page cache
    const auto start = std::chrono::steady_clock::now();
    // Opening and closing fall inside the timed span, and the person is positioned on its parent
    // before the first next.
    root->open();
    person->open();
    for (auto* v : all) v->open();
    person->positionOnParent(root);
    std::int64_t sum = 0;
    double reals = 0;
    while (person->next()) {
      // Every variable steps once per person, so the getters below all answer for the same record.
      for (auto* v : all) v->next();
      // Record 0 adds 0 + 1 + 6 (the length of "area-0") and record 1 adds 7919 + 0 + 6, so two
      // records sum to 7932.
      sum += code->asInteger() + flag->asInteger() + static_cast<std::int64_t>(std::strlen(text->asString()));
      reals += real->asReal();
    }
    for (auto* v : all) v->close();
    person->close();
    root->close();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The reals are cut to an integer once, after summing, so their fractions add up first: four
    // records total 1.5 and contribute 1.
    check = sum + static_cast<std::int64_t>(reals);
    if (round > 0 && ms < best) best = ms;
  }
  std::printf("%s/%s\t%.1f\t%lld\n", folder.c_str(), d.entityFiles().at("PERSON").c_str(), best,
              static_cast<long long>(check));
  return 0;
}
