/*
 * Opens the census file once as the project's dictionary and builds the named RUNDEF forms that
 * the tests use as data rows. openCensus leaves its result in TfrmProject's static state, so a
 * later call in the same program finds a dictionary there and returns at once. goldenForms does
 * not depend on that state.
 */
#include "rundef_fixture.h"

#include <QtTest/QtTest>

#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace rundeffixture {

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

void openCensus() {
  if (TfrmProject::dictionary() != nullptr) return;
  vortest::gui::ensureEngine();
  auto dictionary = vor::readDictionary(censusPath().toStdString(), nullptr, true);
  TfrmProject::setDictionary(dictionary);
  // Kept for the whole program, as the open project keeps it.
  static TVpEntity root;
  DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), &root, censusPath(), 1);
  TfrmProject::setRootEntity(&root);
}


QList<NamedForm> goldenForms() {
  RundefForm file;
  file.name = "my_program";
  file.title = "Census 2010";
  file.selectionFile = "C:\\sel\\capital.json";
  file.filter = "PERSON.AGE > 15";
  file.decimals = "2";
  file.tableStyle = "C:\\st\\t.json";
  file.filterLabel = "Adults";

  RundefForm inlineFilter;
  inlineFilter.name = "my_program";
  inlineFilter.inlineSelection = true;
  inlineFilter.elements = {{"COUNTY", "05"}, {"DISTRICT", "0503"}};
  inlineFilter.filter = "PERSON.SEX = 1";

  RundefForm inlineDecimals = inlineFilter;
  // The copy keeps the name and both elements of inlineFilter, so the two forms differ only in the
  // clause that follows the selection.
  inlineDecimals.filter.clear();
  inlineDecimals.decimals = "1";

  RundefForm nameOnly;
  nameOnly.name = "my_program";
  RundefForm noName;
  RundefForm blankTitle = nameOnly;
  blankTitle.title = "   ";

  // The name serves as the test row's tag and as the golden file's base name, so renaming an entry
  // means renaming its .txt file.
  return {{"rundef_selection_file", file},     {"rundef_inline_filter", inlineFilter},
          {"rundef_inline_decimals", inlineDecimals}, {"rundef_name_only", nameOnly},
          {"rundef_no_name", noName},           {"rundef_blank_title", blankTitle}};
}

}  // namespace rundeffixture
