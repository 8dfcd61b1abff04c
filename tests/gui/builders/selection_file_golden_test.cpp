// The bytes of the written selection file: a wholly marked branch is written as its own code, a
// wholly marked tree as no codes at all.
#include <QtTest/QtTest>

#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "command.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "selection_fixtures.h"

using namespace selectiontest;
using vortest::gui::prompter;

class SelectionFileGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }

  void writtenFilesMatchTheirGoldens() {
    ScratchDir dir;
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    SelectionTreeUnit* lagos = child(top, "02");
    expand(builder, aurora);
    expand(builder, lagos);
    SelectionTreeUnit* cruz = child(lagos, "02001");
    expand(builder, cruz);
    builder.labelEdit()->setText("Aurora and part of Lagos");
    // Aurora's areas all marked one by one, one household of San Cruz and the other municipality.
    toggleMark(builder, child(aurora, "01001"));
    toggleMark(builder, child(aurora, "01002"));
    toggleMark(builder, cruz->getChildren()->at(1));
    toggleMark(builder, child(lagos, "02002"));
    const struct {
      SelectionTreeUnit* mark;
      const char* golden;
    } cases[] = {{nullptr, "selection/branch.json"}, {top, "selection/all.json"}};
    for (const auto& c : cases) {
      if (c.mark != nullptr) toggleMark(builder, c.mark);
      const QString path = QString::fromStdString(dir.path()) + "/" + QFileInfo(c.golden).fileName();
      prompter().answer(path);
      QVERIFY(builder.saveToChosenFile(SelectionBuilder::kFileCaption, "default_outside_directory",
                                       SelectionBuilder::kFilter));
      const std::string diff = goldenDiff(c.golden, vortest::readFile(path.toStdString()));
      QVERIFY2(diff.empty(), diff.c_str());
    }
  }
};

VORX_GUI_TEST_MAIN(SelectionFileGoldenTest)
#include "selection_file_golden_test.moc"
