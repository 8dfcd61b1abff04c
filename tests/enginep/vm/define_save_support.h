#pragma once

// A container database of the small census, reopened, with an integer define of PERSON saved
// through a file writer.

#include <memory>
#include <string>
#include <vector>

#include "duckdb_oracle.h"
#include "vbfx_fixture.h"
#include "vm/define.h"
#include "vm/define_writer.h"
#include "vorengine/dictionary_io.h"

namespace vortest {

struct SavedDefineFixture {
  vor::pq::testing::TempDir dir;
  CensusFixture fixture{dir.path(""), "Census", true};
  std::shared_ptr<TVorDictionary> dictionary;
  TVorEntity* person = nullptr;
  std::unique_ptr<TVorDefineExpression> define;

  SavedDefineFixture() {
    dictionary = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
    person = dictionary->findEntity("PERSON");
    define = std::make_unique<TVorDefineExpression>(person);
    define->setName("Twice");
    define->setType(VAR_TYPE_INTEGER);
    define->saveFile = "Twice.vbcol";
    define->setFileName(define->saveFile);
    define->writer = std::make_shared<TVorDefineWriterRaw>(define.get(), define->saveFile);
  }

  // One run over `count` records writing 10, 20, 30 ...
  void run(int count) {
    define->initDefine();
    for (int i = 1; i <= count; ++i) {
      define->setInteger(10 * i);
      define->computeDefine();
      define->saveVariable();
    }
    define->destroyDefine();
  }

  std::string savedPath() const { return dir.path("Twice.vbcol"); }

  // The entity keeps a define that joined it; the test must not free it twice.
  TVorDefine* release() { return define.release(); }
};

}  // namespace vortest
