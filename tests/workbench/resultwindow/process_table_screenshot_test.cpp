// Pictures of the result window on a cross table's List and Table tabs, saved for review.
#include <QTabWidget>
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "process_table.h"
#include "screenshot.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

using namespace vortest::gui;

class ProcessTableScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void listAndTableTabs() {
    const QString path = guiGeneratedCensus(300);
    QVERIFY(!path.isEmpty());
    ensureEngine();
    const std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
    vortest::CollectingListener listener;
    std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(&listener);
    session->executeText(
        "TABLE sexes FREQUENCY OF PERSON.SEX\nTABLE prov_sex FREQUENCY OF PROVINCE.PROV BY PERSON.SEX\n", nullptr);
    session->setErrorsListener(nullptr);
    TfrmProject::setDictionary(dictionary);
    TfrmProject::setSession(session);
    TfrmProject::setDictionaryLocation(path.toStdString());
    ProcessTable window(nullptr, session->outputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(saveScreenshot(&window, "result_window_list"));
    window.findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    QVERIFY(saveScreenshot(&window, "result_window_table"));
  }
};

VORX_GUI_TEST_MAIN(ProcessTableScreenshotTest)
#include "process_table_screenshot_test.moc"
