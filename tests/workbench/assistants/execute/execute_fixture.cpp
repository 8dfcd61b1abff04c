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
  return QString::fromStdString(scratch.write("p.spc",
                                              "rundef called\n"
                                              "\ttitle \"Province ${AREA}\"\n"
                                              "\tfilter PERSON.AGE < ${YEAR} - 1990\n"));
}

void expectError(const QString& fragment) {
  vortest::gui::prompter().answer(QMessageBox::Ok, [fragment](const vortest::gui::RecordedPrompt& prompt) {
    QVERIFY2(prompt.text.contains(fragment), qPrintable(prompt.text));
  });
}

QStringList shownMessages() {
  QStringList texts;
  for (const auto& prompt : vortest::gui::prompter().prompts())
    if (prompt.kind == "message") texts.append(prompt.text);
  vortest::gui::prompter().reset();
  return texts;
}

}  // namespace executefixture
