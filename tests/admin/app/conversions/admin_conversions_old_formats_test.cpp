// The windows for older dictionary and schema formats: their titles and choosers, buttons that do
// nothing but log, and the frame they share (path display, move rule).

#include <QtTest/QtTest>

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <memory>

#include "admin_conversions_debug_lines.h"
#include "convert_dada_to_wip.h"
#include "convert_ddf_to_dcf.h"
#include "convert_dic_to_dicx.h"
#include "convert_dicx_to_dada.h"
#include "convert_dicx_to_dic.h"
#include "convert_dicx_to_wxp.h"
#include "convert_wip_to_dada.h"
#include "convert_wpx_to_dicx.h"
#include "gui_test_main.h"
#include "scratch_dir.h"

using vortest::gui::prompter;

namespace {

// Checks eight converter windows against one table, in which each row pairs a factory with the
// name, title, captions and filters its window must show. The first test walks that table: it
// builds each window, uses both choosers, then presses the other buttons and compares the debug
// lines and the folder. The other two tests take a single window each and look at behaviour of the
// shared frame, the shortened path and the correction after a move. Dialog answers are queued on
// the prompter before the click that needs them.
struct OldFormat {
  QString name;
  std::function<GuiConversionsBasis*(QWidget*)> make;
  QString title;
  QString inputCaption;
  QString inputFilter;
  QString outputCaption;
  QString outputFilter;
};

// Wraps the constructor in a function, as a constructor's address cannot be taken, so that
// different window classes fit in one list. The parent passed in owns the window and deletes it.
template <typename Window>
std::function<GuiConversionsBasis*(QWidget*)> maker() {
  return [](QWidget* parent) { return new Window(parent); };
}

// Qt separates file filters with ";;", so the first row's input filter reads "V + TB DDF files
// (*.ddf *.DDF);;All Files (*)".
const QString kAll = ";;All Files (*)";

// The name in each row serves twice: as the window's object name and as the ending of its "Run - "
// and "Help - " lines.
QList<OldFormat> oldFormats() {
  return {
      {"ConvertDdfToDcf", maker<ConvertDdfToDcf>(), "Tarvel data dictionary  (.ddf) --> CSPro layout (.dcf)",
       "Look for a V + TB DDF File for input", "V + TB DDF files (*.ddf *.DDF)" + kAll,
       "Look for a CsPro DCF File for output", "CsPro DCF Files (*.dcf *.DCF)" + kAll},
      {"ConvertDicToDicx", maker<ConvertDicToDicx>(), "Old dictionary (.dic) --> New dictionary (.dicx)",
       "Look for a V + TB Database Dictionary File for input", "V + TB DIC files (*.dic *.DIC)" + kAll,
       "Look for a Vor7 Database Dictionary File for output", "Vor7 DicX files (*.dicx *.DICX)" + kAll},
      {"ConvertDicxToDic", maker<ConvertDicxToDic>(), "Return new dictionary  (.dicx) --> Old format  (.dic)",
       "Look for a Vor7 Dictionary File for input", "Vor7 DicX files (*.dicx *.DICX)" + kAll,
       "Look for a V+TB Dictionary File for output", "V + TB DIC files (*.dic *.DIC)" + kAll},
      {"ConvertDicxToDada", maker<ConvertDicxToDada>(), "Dictionary  (.dicx) --> Generation Schema  (.dada)",
       "Look for a Vor7 Dictionary File for input", "Vor7 DicX files (*.dicx *.DICX)" + kAll,
       "Look for a Vor7 Create Schema File for output", "Vor7 DadA files (*.dada *.DADA)" + kAll},
      {"ConvertDicxToWxp", maker<ConvertDicxToWxp>(), "Return new dictionary  (.dicx) --> Old ASCII format  (.wxp)",
       "Look for a Vor7 Dictionary File for input", "Vor7 DicX files (*.dicx *.DICX)" + kAll,
       "Look for a V+TB Dictionary File in Ascii format for output", "V+TB WXP files (*.wxp *.WXP)" + kAll},
      {"ConvertWipToDada", maker<ConvertWipToDada>(), "Old Create schema  (.wip) --> New  (.dada)",
       "Look for a V + TB Create Schema File for input", "V + TB WIP files (*.wip *.WIP)" + kAll,
       "Look for a Vor7 Create Schema File for output", "Vor7 DadA files (*.dada *.DADA)" + kAll},
      {"ConvertDadaToWip", maker<ConvertDadaToWip>(), "Return new Create schema  (.dada) --> Old  (.wip)",
       "Look for a Vor7 Create Schema File for input", "Vor7 DadA files (*.dada *.DADA)" + kAll,
       "Look for a V+TB Create Schema File for output", "V + TB WIP files (*.wip *.WIP)" + kAll},
      {"ConvertWpxToDicx", maker<ConvertWpxToDicx>(), "Old ASCII dictionary (.wxp) --> New dictionary(.dicx)",
       "Look for a V + TB Dictionary File in Ascii format for input", "V + TB WXP files (*.wxp *.WXP)" + kAll,
       "Look for a Vor7 Database Dictionary File for output", "Vor7 DicX files (*.dicx *.DICX)" + kAll},
  };
}

void click(QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); }

QLineEdit* edit(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

// Lists files and folders alike, without "." and "..", so anything created or removed between two
// calls shows as a difference.
QStringList entriesOf(const std::string& folder) {
  return QDir(QString::fromStdString(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
}

}  // namespace

class AdminConversionsOldFormatsTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowsOnlyChooseAndLog() {
    ScratchDir scratch;
    const QString input = QString::fromStdString(scratch.write("in.dat", "x"));
    const QString output = QString::fromStdString(scratch.write("out.dat", "y"));
    // Taken once both files exist; after each window's buttons the folder must still list the same
    // names.
    const QStringList files = entriesOf(scratch.path());
    QWidget main;
    for (const OldFormat& format : oldFormats()) {
      // Names the format in the failures of QVERIFY2, which would not otherwise tell which row
      // they belong to.
      const QByteArray context = format.name.toUtf8();
      // Owned by the main widget, so the windows of earlier rows stay alive until the test ends.
      GuiConversionsBasis* window = format.make(&main);
      QCOMPARE(window->objectName(), format.name);
      QCOMPARE(window->windowTitle(), format.title);
      // The base form is left whole.
      QVERIFY2(!window->findChild<QGroupBox*>("groupBoxEntities")->isHidden(), context);
      QVERIFY2(edit(window, "inputFileEdit")->isEnabled(), context);
      QVERIFY2(window->findChild<QTabWidget*>("tabWidget")->isTabEnabled(1), context);
      QCOMPARE(window->findChild<QTabWidget*>("tabWidget")->tabText(3), QString("Entities"));

      prompter().answer(input);
      click(window, "inputBtn");
      prompter().answer(output);
      click(window, "outputBtn");
      // A cancelled chooser leaves the field as it was.
      prompter().answer(QVariant());
      click(window, "outputBtn");
      const QList<vortest::gui::RecordedPrompt> prompts = prompter().prompts();
      // The cancelled chooser is recorded like the other two.
      QCOMPARE(prompts.size(), 3);
      QCOMPARE(prompts[0].kind, QString("openFileName"));
      QCOMPARE(prompts[0].title, format.inputCaption);
      QCOMPARE(prompts[0].filters, format.inputFilter);
      // The output is chosen with the same kind of dialog as the input, one that opens a file, not
      // one that saves.
      QCOMPARE(prompts[1].kind, QString("openFileName"));
      QCOMPARE(prompts[1].title, format.outputCaption);
      QCOMPARE(prompts[1].filters, format.outputFilter);
      QCOMPARE(edit(window, "inputFileEdit")->toolTip(), input);
      QCOMPARE(edit(window, "outputFileEdit")->toolTip(), output);
      // Drops the three chooser prompts, so that the empty list checked below speaks for the
      // scheme, Run and Help buttons alone.
      prompter().reset();

      adminconversions::DebugLines debug;
      click(window, "buttonLoadConfig");
      click(window, "buttonSaveConfig");
      QCOMPARE(debug.take(), QStringList());
      click(window, "runBtn");
      // Each take() empties the collected lines, so this list holds what the Run click wrote and
      // nothing from the scheme buttons.
      QCOMPARE(debug.take(), QStringList{"Run - " + format.name});
      click(window, "helpBtn");
      QCOMPARE(debug.take(), QStringList{"Help - " + format.name});
      QVERIFY2(prompter().prompts().isEmpty(), context);
      QCOMPARE(entriesOf(scratch.path()), files);
      QCOMPARE(edit(window, "outputFileEdit")->toolTip(), output);
    }
  }

  void aLongPathIsShortenedAndKeptWholeInTheToolTip() {
    QWidget main;
    ConvertDicToDicx window(&main);
    // Twelve repeats of 22 characters between "/data/" and "census.dic" make a path of 280
    // characters.
    const QString deep = "/data/" + QString("very-long-folder-name/").repeated(12) + "census.dic";
    prompter().answer(deep);
    click(&window, "inputBtn");
    const QString shown = edit(&window, "inputFileEdit")->text();
    QVERIFY2(shown.contains("/.../") && shown.endsWith("/census.dic"), qPrintable(shown));
    QVERIFY(shown.size() < deep.size());
    QCOMPARE(edit(&window, "inputFileEdit")->toolTip(), deep);
    // A short path afterwards must be shown whole, with nothing left of the shortened one.
    prompter().answer(QString("/data/short.dic"));
    click(&window, "inputBtn");
    QCOMPARE(edit(&window, "inputFileEdit")->text(), QString("/data/short.dic"));
    prompter().reset();
  }

  void aMovedWindowStaysInsideTheMainWindow() {
    QWidget main;
    // Spans 100 to 1300 across and 100 to 1000 down; the positions below are worked out from these
    // edges.
    main.setGeometry(100, 100, 1200, 900);
    ConvertDdfToDcf window(&main);
    const QSize size = window.size();
    // Taking the window's own size into account keeps the cases valid whatever the form measures.
    // Dropped at 1300 less its width, its right edge touches 1300 and it moves 10 to the left; at
    // the left edge it moves from 100 to 110. Above the top it goes to exactly 100, and 30 below
    // the bottom it ends 30 above it.
    const struct {
      QPoint dropped;
      QPoint expected;
    } cases[] = {
        {{500, 300}, {500, 300}},                         // inside: left alone
        {{1300 - size.width(), 300}, {1290 - size.width(), 300}},  // right edge reached
        {{100, 300}, {110, 300}},                         // left edge reached
        {{500, 50}, {500, 100}},                          // above the top
        {{500, 1000 - size.height() + 30}, {500, 1000 - size.height() - 30}},  // below the bottom
    };
    for (const auto& c : cases) {
      window.move(c.dropped);
      // The window is never shown, so Qt holds back the event of move(). It is sent by hand
      // instead, and sendEvent() returns only after the handler has run, so the corrected position
      // can be read at once.
      QMoveEvent event(c.dropped, QPoint());
      QCoreApplication::sendEvent(&window, &event);
      QCOMPARE(window.pos(), c.expected);
    }
  }
};

VORX_GUI_TEST_MAIN(AdminConversionsOldFormatsTest)
#include "admin_conversions_old_formats_test.moc"
