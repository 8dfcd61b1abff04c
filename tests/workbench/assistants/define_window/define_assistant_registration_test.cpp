// The program editor reaches the DEFINE window through the shell's assistant factory, and the
// text it saves reaches the editor's insertion.

#include <QSignalSpy>
#include <QtTest/QtTest>

#include "define_assistant_window.h"
#include "define_window_fixture.h"
#include "gui_test_main.h"
#include "install_define_assistant.h"

class DefineAssistantRegistrationTest : public QObject {
  Q_OBJECT

 private slots:
  void theFactoryOpensTheDefineWindow() {
    definefixture::openCensus();
    installDefineAssistant();
    std::unique_ptr<AssistantWindowFrame> frame(
        workbenchWindows().assistant(AssistantKind::Define, "define PERSON.X as PERSON.AGE + 1 type integer", nullptr));
    auto* window = qobject_cast<DefineAssistantWindow*>(frame.get());
    QVERIFY(window != nullptr);
    QVERIFY(window->isValid());
    QSignalSpy inserted(frame.get(), &AssistantWindowFrame::saveAssistant);
    window->save();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().first().toString(), QString("define PERSON.X\n\tas PERSON.AGE + 1\n\ttype INTEGER\n"));
  }
};

VORX_GUI_TEST_MAIN(DefineAssistantRegistrationTest)
#include "define_assistant_registration_test.moc"
