// The split dialog: the scheme a new dialog saves, a full round trip of a scheme into a new
// dialog, the messages and limits of loading, the entity lists refilled, and Execute and Cancel.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/config_tools_split.h"
#include "scratch_dir.h"
#include "split_dialog.h"

using vortest::gui::prompter;
using vortest::gui::shownMessages;

namespace {

QString census() { return vortest::gui::guiFixtureFolder() + "/census.vxdb"; }

// A dialog that goes when the test ends, unless it went by itself.
struct Dialog {
  // The dialog has no parent and deletes itself when closed. The pointer then turns null, which
  // makes the delete in the destructor harmless.
  QPointer<SplitDialog> window = new SplitDialog();
  ~Dialog() { delete window.data(); }
  SplitDialog* operator->() const { return window; }

  // Returns null when the name or the widget type does not match, and callers use the result
  // unchecked, so both have to fit the dialog's form.
  template <typename Widget>
  Widget* get(const char* name) const {
    return window->findChild<Widget*>(name);
  }
  // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so one
  // helper clicks all three. click() also runs the handlers, as a user's click would.
  void click(const char* name) const { get<QAbstractButton>(name)->click(); }
  // Clicks a chooser button and answers its dialog with `answer`.
  void choose(const char* button, const QString& answer) const {
    // Has to be queued before the click, because the chooser opens and is answered while click()
    // is still running.
    prompter().answer(answer);
    click(button);
  }
  QComboBox* list(const char* name) const { return get<QComboBox>(name); }
};

// A file that cannot be opened, or that holds no JSON object, gives an empty object, so a failed
// save shows as a mismatch in the comparison.
QJsonObject readObject(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// JSON written with single quotes, for legibility.
QByteArray json(const QString& text) { return QString(text).replace('\'', '"').toUtf8(); }

QString writeScheme(const ScratchDir& scratch, const QByteArray& text) {
  return QString::fromStdString(scratch.write("scheme.json", text.toStdString()));
}

}  // namespace

// The tests work through the dialog's widgets and compare three views of one scheme: what the
// widgets show, what config() holds and what the saved file contains. Most never show the dialog,
// as its buttons also work while it is hidden.
class AdminSplitDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Answers a failed test did not use up would otherwise be given to the next test's dialogs.
  void cleanup() { prompter().reset(); }

  void newDialogSavesTheUntouchedScheme() {
    ScratchDir scratch;
    Dialog dialog;
    // The dialog is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the group itself is hidden.
    QVERIFY(dialog.get<QGroupBox>("grpSampling")->isHidden());
    QVERIFY(dialog.get<QGroupBox>("grpDownload")->isHidden());
    QVERIFY(!dialog.get<QLineEdit>("txtFileName")->isEnabled());
    QCOMPARE(dialog->windowTitle(), QString());
    // Sampling chosen and given up again leaves no trace in the scheme.
    dialog.click("chkSampling");
    QVERIFY(!dialog.get<QGroupBox>("grpSampling")->isHidden());
    dialog.click("chkSampling");
    QVERIFY(dialog.get<QGroupBox>("grpSampling")->isHidden());
    QVERIFY(!dialog->config().getOptionSampling());

    const QString path = QString::fromStdString(scratch.path()) + "/split.json";
    dialog.choose("btnSave", path);
    QCOMPARE(shownMessages(), QStringList());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checks the file's layout, Qt's indented form with four spaces a level. The next comparison
    // uses the compact form, so it depends on the content alone.
    QVERIFY(bytes.contains("\n    \"MultipleDownload\": {"));
    // QJsonObject writes its keys sorted, which puts 'MultipleDownload' before 'type'. The sample
    // type is written as 0 even without sampling; the round trip, with rdbEvery chosen, expects 1.
    QCOMPARE(QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact),
             json("{'MultipleDownload':{'download':{},'sample':{'type':0}},'type':'configSplit'}"));

    // A cancelled save dialog and a folder that does not exist.
    for (const QString& refused : {QString(), QString("/nowhere/split.json")}) {
      // The first answer is the path and the second closes the error message. A cancelled dialog,
      // with its empty path, is reported just like a folder that does not exist.
      prompter().answer(refused);
      prompter().answer(QMessageBox::Ok);
      dialog.click("btnSave");
      QCOMPARE(shownMessages(), QStringList({"Error saving json file"}));
    }
  }

  void schemeRoundTripsIntoANewDialog() {
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    const QString path = folder + "/split.json";
    Dialog first;
    first.choose("btnFileName", census());
    first.choose("btnFolder", folder);
    QComboBox* download = first.list("cmbEntityDownload");
    // Indexes 1 and 2 are used below, so the lists need at least three entities.
    QVERIFY2(download->count() >= 3, qPrintable(QString::number(download->count())));
    // Filling the lists does not tell the configuration; changing a list does.
    QCOMPARE(first->config().getEntitySelect()->getName(), QString());
    // Index 0 is already current, and setting it would send no change signal. The picks are
    // therefore 2, 1 and 2, so the sampling entity differs from the other two and a mix-up with
    // them would show.
    download->setCurrentIndex(2);
    first.list("cmbEntitySampling")->setCurrentIndex(1);
    first.list("cmbEntityRestartSampling")->setCurrentIndex(2);
    for (const char* box : {"chkSampling", "chkDownload", "chkRestartSampling", "chkMultidiciplinary", "rdbEvery"})
      first.click(box);
    first.get<QDoubleSpinBox>("spinFactor")->setValue(12.5);
    first.choose("btnSave", path);
    QCOMPARE(shownMessages(), QStringList());
    const QString third = download->itemText(2);
    const QString second = download->itemText(1);
    // The names download and sample occur on two levels: outside they are sections, while inside
    // the download section they are the entity's name and a flag.
    const QJsonObject written{
        {"type", "configSplit"},
        {"MultipleDownload",
         QJsonObject{{"download",
                      QJsonObject{{"dictionary", census()}, {"folder", folder}, {"download", third}, {"sample", true}}},
                     {"sample", QJsonObject{{"factor", 12.5},
                                            {"type", 1},
                                            {"entitySample", second},
                                            {"entityRestart", third},
                                            {"keepMultidisciplinary", true}}}}}};
    QCOMPARE(readObject(path), written);

    // This dialog starts without a dictionary, so loading has to fill the lists from the saved one
    // before the saved entity names can be found in them.
    Dialog loaded;
    loaded.choose("btnLoad", path);
    QCOMPARE(shownMessages(), QStringList());
    QCOMPARE(loaded.get<QLineEdit>("txtFileName")->text(), census());
    QCOMPARE(loaded.get<QLineEdit>("txtFolder")->text(), folder);
    for (const char* box : {"chkSampling", "chkDownload", "chkRestartSampling", "chkMultidiciplinary", "rdbEvery"})
      QVERIFY2(loaded.get<QAbstractButton>(box)->isChecked(), box);
    QVERIFY(!loaded.get<QRadioButton>("rdbPercent")->isChecked());
    QVERIFY(!loaded.get<QGroupBox>("grpSampling")->isHidden());
    QVERIFY(!loaded.get<QGroupBox>("grpDownload")->isHidden());
    QCOMPARE(loaded.get<QDoubleSpinBox>("spinFactor")->value(), 12.5);
    QCOMPARE(loaded.list("cmbEntityDownload")->currentText(), third);
    QCOMPARE(loaded.list("cmbEntitySampling")->currentText(), second);
    QCOMPARE(loaded.list("cmbEntityRestartSampling")->currentText(), third);
    const ConfigToolsSplit& config = loaded->config();
    QCOMPARE(config.getFileName(), census());
    QCOMPARE(config.getFolder(), folder);
    QCOMPARE(config.getFactor(), 12.5);
    QVERIFY(config.getOptionSampling() && config.getOptionDownload() && config.getChkRestartSampling());
    QVERIFY(config.getRadioOutEveryX() && config.getChkMultidiciplinaryEntities());
    QCOMPARE(config.getEntitySelect()->getName(), third);
    QCOMPARE(config.getEntitySampling()->getName(), second);
    QCOMPARE(config.getEntityRestartSampling()->getName(), third);
    // The same scheme saved again is the same scheme.
    loaded.choose("btnSave", path);
    // Loading and saving must not lose or add a key, so the file has to equal the first one as a
    // whole.
    QCOMPARE(readObject(path), written);
  }

  void loadingTellsWhatItRefuses_data() {
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("listsFilled");
    QTest::addColumn<double>("factor");
    const auto row = [](const char* name, const QString& scheme, const QStringList& messages, const QString& fileName,
                        bool listsFilled, double factor) {
      // The values must be streamed in the order and with the types of the addColumn calls above;
      // QFETCH then picks them up by name.
      QTest::newRow(name) << json(scheme) << messages << fileName << listsFilled << factor;
    };
    // The message does not stop the file name from being loaded: it is expected in the dialog and
    // in the configuration all the same.
    row("no type", "{'fileName': '/nowhere/a.vxdb'}", {"The file does not correspond"}, "/nowhere/a.vxdb", false, 0);
    row("another type", "{'fileName': '/nowhere/a.vxdb', 'type': 'configDownload'}",
        {"The file does not correspond to a split"}, "/nowhere/a.vxdb", false, 0);
    // Blanks around the type are tolerated. The file exists, so no question is asked and the lists
    // are filled.
    row("file name at the top", "{'type': ' configSplit ', 'fileName': '" + census() + "'}", {}, census(), true, 0);
    // Answering No keeps the missing path in the dialog, but there is no database to fill the
    // lists from.
    row("missing dictionary",
        "{'type': 'configSplit', 'MultipleDownload': {'download': {'dictionary': '/nowhere/b.vxdb'}}}",
        {"File: /nowhere/b.vxdb does not exist. Do you want to load it?"}, "/nowhere/b.vxdb", false, 0);
    // 150 is cut to 99.99, the most the spin box takes, and the configuration must end up with the
    // cut value too.
    row("factor beyond the box", "{'type': 'configSplit', 'MultipleDownload': {'sample': {'factor': 150}}}", {}, "",
        false, 99.99);
    // The folder stands in the sample section here, yet it is still read, as the question about /f
    // shows. The factor 7 is loaded beside it.
    row("keys in either section",
        "{'type': 'configSplit', 'MultipleDownload': {'sample': {'factor': 7, 'folder': '/f'}}}",
        {"Path: /f does not exist. Do you want to load it?"}, "", false, 7);
  }

  void loadingTellsWhatItRefuses() {
    QFETCH(QByteArray, scheme);
    QFETCH(QStringList, messages);
    QFETCH(QString, fileName);
    QFETCH(bool, listsFilled);
    QFETCH(double, factor);
    ScratchDir scratch;
    Dialog dialog;
    // The scheme's path answers the load dialog; after it comes one answer per expected message,
    // in the same order. The word "exist" tells the path questions from the plain messages, which
    // get Ok.
    prompter().answer(writeScheme(scratch, scheme));
    // The path questions are answered No, so the paths stay as loaded.
    for (const QString& message : messages)
      prompter().answer(message.contains("exist") ? QMessageBox::No : QMessageBox::Ok);
    dialog.click("btnLoad");
    QCOMPARE(shownMessages(), messages);
    QCOMPARE(dialog.get<QLineEdit>("txtFileName")->text(), fileName);
    QCOMPARE(dialog->config().getFileName(), fileName);
    QCOMPARE(dialog.list("cmbEntityDownload")->count() > 0, listsFilled);
    QCOMPARE(dialog.get<QDoubleSpinBox>("spinFactor")->value(), factor);
    QCOMPARE(dialog->config().getFactor(), factor);
  }

  void refilledListsEmptyTheConfiguredEntities() {
    ScratchDir scratch;
    Dialog dialog;
    dialog.choose("btnFileName", census());
    // Moving each list off index 0 puts an entity into the configuration, so the reload below has
    // something to empty.
    for (const char* name : {"cmbEntityDownload", "cmbEntitySampling", "cmbEntityRestartSampling"})
      dialog.list(name)->setCurrentIndex(1);
    const QString second = dialog.list("cmbEntityDownload")->itemText(1);
    QCOMPARE(dialog->config().getEntitySampling()->getName(), second);

    // This scheme names the dictionary but no entities, so the lists are filled again with nothing
    // to select from the file.
    dialog.choose("btnLoad", writeScheme(scratch, json("{'type': 'configSplit', 'fileName': '" + census() + "'}")));
    QCOMPARE(shownMessages(), QStringList());
    // A reference, so the later comparisons see each change the dialog makes to its configuration.
    const ConfigToolsSplit& config = dialog->config();
    // The entities are emptied, not taken away: their pointers stay usable and only the names are
    // blank, although each list shows its first item.
    for (const TVpEntity* entity :
         {config.getEntitySelect(), config.getEntitySampling(), config.getEntityRestartSampling()})
      QCOMPARE(entity->getName(), QString());
    for (const char* name : {"cmbEntityDownload", "cmbEntitySampling", "cmbEntityRestartSampling"})
      QCOMPARE(dialog.list(name)->currentIndex(), 0);
    // Choosing the item a list already shows changes nothing.
    dialog.list("cmbEntityDownload")->setCurrentIndex(0);
    QCOMPARE(config.getEntitySelect()->getName(), QString());
    // A real change of index is what writes the entity back to the configuration.
    dialog.list("cmbEntityDownload")->setCurrentIndex(1);
    QCOMPARE(config.getEntitySelect()->getName(), second);
  }

  void executeAndCancelCloseTheDialog() {
    for (const char* button : {"btnExecute", "btnCancel"}) {
      Dialog dialog;
      dialog->show();
      // Only Execute shows a message, so nothing is queued for Cancel.
      if (QLatin1String(button) == "btnExecute") vortest::gui::expectMessageHolding("In construction");
      dialog.click(button);
      QVERIFY(!dialog->isVisible());
      QCOMPARE(prompter().answersLeft(), 0);
      // Until this call the closed dialog still exists, which is why isVisible() could be asked
      // above. The posted deletion is delivered here and turns the pointer null.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(dialog.window.isNull());
      prompter().reset();
    }
  }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp needs its
// generated code in the same translation unit.
VORX_GUI_TEST_MAIN(AdminSplitDialogTest)
#include "admin_split_dialog_test.moc"
