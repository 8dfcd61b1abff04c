// The larger generated census the result and dictionary windows are tested on.
#include <QtTest/QtTest>

#include <memory>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using namespace vortest::gui;

// Asks for a generated census of size 300, then opens it with the engine and compiles a program on
// it, to show that it is complete enough for window tests.
class GeneratedCensusTest : public QObject {
  Q_OBJECT

 private slots:
  void aLabelledCensusIsMadeOncePerSize() {
    const QString path = guiGeneratedCensus(300);
    QVERIFY(path.endsWith("/census_cspro.vxdb"));
    // Asking again for the same size must give the same path.
    QCOMPARE(guiGeneratedCensus(300), path);
    ensureEngine();
    std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
    QCOMPARE(QString::fromStdString(dictionary->root()->name()), QString("COUNTRY"));
    TVorVariable* sex = dictionary->findVariable("PERSON.SEX");
    QVERIFY(sex != nullptr);
    QVERIFY(!sex->valueLabels().empty());
    // An empty list means that the compiler reported nothing.
    QCOMPARE(compileWithEngine("FREQ PERSON.SEX", path), QStringList());
  }
};

VORX_GUI_TEST_MAIN(GeneratedCensusTest)
#include "generated_census_slow_test.moc"
