/*
 * Provides the EXECUTE tests with the census dictionary and a small program to call; a dictionary
 * already set in TfrmProject is kept, and otherwise the engine is started before the census is
 * read.
 */
#include "execute_fixture.h"

#include <QtTest/QtTest>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"

namespace executefixture {

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

void openCensus() {
  if (TfrmProject::dictionary() != nullptr) return;
  vortest::gui::ensureEngine();
  TfrmProject::setDictionary(vor::readDictionary(censusPath().toStdString(), nullptr, true));
}

QString calledProgram(const ScratchDir& scratch) {
  // With YEAR = 2010 the filter becomes PERSON.AGE < 2010 - 1990, that is, below 20.
  return QString::fromStdString(scratch.write("p.spc",
                                              "rundef called\n"
                                              "\ttitle \"Province ${AREA}\"\n"
                                              "\tfilter PERSON.AGE < ${YEAR} - 1990\n"));
}


}  // namespace executefixture
