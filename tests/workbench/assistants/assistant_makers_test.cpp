// The shell's assistant factory hands each request to the maker of its kind.

#include <QtTest/QtTest>

#include "assistant_makers.h"
#include "gui_test_main.h"

namespace {

// Records what it was asked to open in its window title.
AssistantWindowFrame* recordingMaker(const char* kind, const QString& text, QWidget* parent) {
  // The title carries kind and text out of the maker, so a test can tell which maker ran and what
  // it received.
  auto* window = new AssistantWindowFrame(parent);
  window->setWindowTitle(QString("%1:%2").arg(kind, text));
  return window;
}

}  // namespace

// Makers stay installed from one test to the next, so each test uses kinds of its own: Define and
// Table in the first, Execute in the second.
class AssistantMakersTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKindReachesItsOwnMaker() {
    installAssistant(AssistantKind::Define, [](const QString& text, QWidget* parent) {
      return recordingMaker("define", text, parent);
    });
    installAssistant(AssistantKind::Table, [](const QString& text, QWidget* parent) {
      return recordingMaker("table", text, parent);
    });
    const auto& factory = workbenchWindows().assistant;
    QVERIFY(factory);
    // With no parent given, no widget owns the windows, and the unique_ptr deletes them.
    std::unique_ptr<AssistantWindowFrame> define(factory(AssistantKind::Define, "DEFINE P.X AS 1", nullptr));
    std::unique_ptr<AssistantWindowFrame> table(factory(AssistantKind::Table, "", nullptr));
    QCOMPARE(define->windowTitle(), QString("define:DEFINE P.X AS 1"));
    QCOMPARE(table->windowTitle(), QString("table:"));
    // No test here installs a maker for Rundef; a kind without one must give null rather than fall
    // to another kind's maker.
    QVERIFY(factory(AssistantKind::Rundef, "", nullptr) == nullptr);
  }

  void aLaterMakerReplacesTheEarlierOne() {
    installAssistant(AssistantKind::Execute, [](const QString& text, QWidget* parent) {
      return recordingMaker("first", text, parent);
    });
    installAssistant(AssistantKind::Execute, [](const QString& text, QWidget* parent) {
      return recordingMaker("second", text, parent);
    });
    // Both makers would accept the request, so only the title tells them apart: "second:x" shows
    // that the later one replaced the first and was not merely added.
    std::unique_ptr<AssistantWindowFrame> window(workbenchWindows().assistant(AssistantKind::Execute, "x", nullptr));
    QCOMPARE(window->windowTitle(), QString("second:x"));
  }
};

// The class is declared in a .cpp file, so the moc output included below has to supply its
// meta-object code for the program to link.
VORX_GUI_TEST_MAIN(AssistantMakersTest)
#include "assistant_makers_test.moc"
