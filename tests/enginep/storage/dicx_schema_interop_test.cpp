// xmllint, the independent validator, accepts every generated legacy dictionary under the schema
// and refuses a broken one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dicx_fixture.h"
#include "scratch_dir.h"
#include "vorengine/dicx.h"

namespace {

int xmllint(const std::string& file) {
  const std::string command = "xmllint --noout --nonet --schema '" + vor::dicxSchemaPath() + "' '" + file + "' 2>/dev/null";
  return std::system(command.c_str());
}

TEST(DicxSchemaInterop, XmllintAcceptsGeneratedDictionaries) {
  ScratchDir dir;
  const std::string path = vortest::writeDicxDatabase(dir.path(), "Census", vortest::censusDicx());
  EXPECT_EQ(xmllint(path), 0);
  std::string broken = vortest::dicxXml(vortest::censusDicx());
  broken.replace(broken.find("<datasetSize>3</datasetSize>"), 28, "<datasetSize>x</datasetSize>");
  EXPECT_NE(xmllint(dir.write("broken.dicx", broken)), 0);
}

}  // namespace
