// The frame of the data-source docks: a file read by the real importer replaces the provider and
// is recorded in the project; an unreadable file changes nothing but shows the box; the field
// dialog and the status-bar text pass through the frame.

#include <QtTest/QtTest>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "app_properties.h"
#include "business/admin_globals.h"
#include "gui_test_main.h"
#include "release_tree.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_dictionary.h"
#include "model/spss_data_import.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "source_field_properties_frm.h"
#include "stat_fixtures.h"
#include "variable_file_pick_up.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// A dock with one page per tab and the read order of a picked file: read first, record only what
// was read.
class FrameDock : public AppProperties {
 public:
  // The pages are built last, when the provider and the pick-up box are in place. This first build
  // counts in builds. The pick-up box has the dock as its parent, which deletes it.
  explicit FrameDock(TVpDataProvider* provider) : AppProperties("SPSS", "DataSet Properties") {
    kind_ = "SPSS";
    setInitialProvider(provider);
    pickUp_ = new VariableFilePickUp("Data file", this);
    setFilePickUp(pickUp_);
    connect(pickUp_, &VariableFilePickUp::pathChanged, this, &FrameDock::on_PathChanged);
    connect(pickUp_, &VariableFilePickUp::propertiesChanged, this, &AppProperties::on_PropertiesChanged);
    buildTabs();
  }
  // The kind is separate from the importer, so a test can read an SPSS file and have it recorded
  // under another kind. The pages are rebuilt at the end because the read has replaced the
  // provider they show.
  void pick(const QString& path, const QString& kind) {
    if (!readDataSource(std::make_unique<TSPSSDataImport>(), path)) return;
    applyChosenPath(path, kind);
    storeSourceFile(path);
    buildTabs();
  }
  void on_PathChanged(QString path) override { pick(path, kind_); }
  // Counts the builds of the first page: 1 after construction, 2 after a successful pick.
  int builds = 0;

 protected:
  void buildGeneralTab() override {
    ++builds;
    tabs()->addTab(new QWidget(), "General");
  }
  void buildFieldsTab() override { tabs()->addTab(new QWidget(), "Fields"); }
  void refreshPathDisplay() override {}

 private:
  VariableFilePickUp* pickUp_ = nullptr;
};

// The provider must have a field list, as the pointer is dereferenced without a check.
QStringList names(const TVpDataProvider* provider) {
  QStringList list;
  for (const TVpSourceField* field : *provider->fields) list << field->name;
  return list;
}

}  // namespace

// The two files are written once and shared, as the tests just read them. The dictionary is new
// for each test, while first_ lives as long as the test object and is given to each dock as its
// initial provider.
class AdminDatasourcesFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    sav_ = folder_.filePath("people.sav");
    vortest::writeLabelledSav(sav_.toStdString());
    broken_ = folder_.filePath("broken.sav");
    QFile file(broken_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a system file");
  }
  // Both the provider and the project start with "old.sav", and the save flag starts false, so a
  // later check can tell a recorded change from an untouched state.
  void init() {
    prompter().reset();
    dictionary_ = std::make_unique<Dictionary>();
    dictionary_->getMetadataDictionary()->getDatasource()->setFile("old.sav");
    AdminGlobals::setDictionary(dictionary_.get());
    // The flag is global and would otherwise keep the value an earlier test gave it.
    AdminGlobals::setFlagSaveDictionary(false);
    first_.setDataFileName("old.sav");
  }
  void cleanup() {
    AdminGlobals::setDictionary(nullptr);
    vortest::admin::releaseTree(dictionary_.release());
    QCOMPARE(prompter().answersLeft(), 0);
  }

  // first_ is a member shared by the tests, so its csvFieldNames is deleted once, after the last
  // of them.
  void cleanupTestCase() { delete first_.csvFieldNames; }

  void aPickedFileIsReadAndRecorded() {
    FrameDock dock(&first_);
    // Watches that a pick is not also reported as a typed change.
    QSignalSpy typed(dock.filePickUp(), &VariableFilePickUp::propertiesChanged);
    prompter().answer(sav_);
    dock.filePickUp()->on_buttonDataFileClick();
    TVpDataProvider* provider = dock.dataProvider();
    // The read brings a new provider. The initial one is a member of this class, so the dock may
    // stop using it but must not delete it.
    QVERIFY(provider != &first_);
    QCOMPARE(provider->getDataProviderType(), QString("SPSS"));
    QCOMPARE(names(provider), QStringList({"score", "code", "name", "plain"}));
    QCOMPARE(provider->getDataFileName(), sav_);
    QCOMPARE(dock.tabs()->count(), 2);
    // One build by the constructor and one by the pick.
    QCOMPARE(dock.builds, 2);
    QCOMPARE(dock.filePickUp()->getEtDataFile()->text(), sav_);
    QCOMPARE(typed.count(), 0);
    QCOMPARE(Preferences::instance()->getLastDirectorySpss(), folder_.path());
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), sav_);
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    // A second read replaces the provider again.
    dock.pick(sav_, "SPSS");
    QVERIFY(dock.dataProvider() != provider);
  }

  void anUnreadableFileChangesNothing() {
    FrameDock dock(&first_);
    // The box says it in words: the file, then the reader's own reason.
    prompter().answer(QMessageBox::Ok, [this](const RecordedPrompt& p) {
      QCOMPARE(p.text, QString("The data source could not be opened."));
      QCOMPARE(p.icon, QMessageBox::Critical);
      QVERIFY(p.styleSheet.isEmpty());
      const QStringList lines = p.informativeText.split('\n');
      QCOMPARE(lines.size(), 3);
      QCOMPARE(lines[0], QDir::toNativeSeparators(broken_));
      QVERIFY2(!lines[2].isEmpty() && !lines[2].contains("VorAdmin") && !lines[2].contains("appropriate type"),
               qPrintable(lines[2]));
    });
    // pick() is called directly, without a file dialog, so the error box is the one prompt to be
    // answered.
    dock.pick(broken_, "SPSS");
    QCOMPARE(dock.dataProvider(), &first_);
    QCOMPARE(first_.getDataFileName(), QString("old.sav"));
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), QString("old.sav"));
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    // The failed read returns from pick() before applyChosenPath, so no path was chosen.
    QCOMPARE(dock.filePickUp()->getChosenPath(), QString());
  }

  void theRememberedFolderFollowsTheKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("SPSS") << "SPSS";
    QTest::newRow("STATA") << "STATA";
    QTest::newRow("CSPRO") << "CSPRO";
    QTest::newRow("CSV remembers none") << "CSV";
  }
  void theRememberedFolderFollowsTheKind() {
    QFETCH(QString, kind);
    Preferences* preferences = Preferences::instance();
    // Four different markers, so that a folder written under the wrong kind shows up as a changed
    // marker.
    preferences->setLastDirectorySpss("s");
    preferences->setLastDirectoryStata("t");
    preferences->setLastDirectoryCspro("c");
    preferences->setLastDirectoryCsv("v");
    FrameDock dock(&first_);
    // The same SPSS file is read for each kind; the kind passed here decides which preference
    // changes. For "CSV" all four markers stay.
    dock.pick(sav_, kind);
    QCOMPARE(preferences->getLastDirectorySpss(), kind == "SPSS" ? folder_.path() : QString("s"));
    QCOMPARE(preferences->getLastDirectoryStata(), kind == "STATA" ? folder_.path() : QString("t"));
    QCOMPARE(preferences->getLastDirectoryCspro(), kind == "CSPRO" ? folder_.path() : QString("c"));
    QCOMPARE(preferences->getLastDirectoryCsv(), QString("v"));
  }

  void aTypedPathIsStored() {
    FrameDock dock(&first_);
    // setText acts like typing: the box emits propertiesChanged and the frame stores the trimmed
    // text. The file need not exist for that.
    dock.filePickUp()->getEtDataFile()->setText("  /data/typed.sav ");
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), QString("/data/typed.sav"));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    // A typed path is recorded but not read, so the provider stays the same.
    QCOMPARE(dock.dataProvider(), &first_);
  }

  void fieldDialogAndStatusTextPassThrough() {
    FrameDock dock(&first_);
    TVpSourceField field;
    field.name = "AGE";
    // The dialog is modal and would wait for a user. The callback gets the open dialog in the
    // user's place and returns the result code.
    prompter().answerDialog([](QDialog* dialog) {
      auto* shown = qobject_cast<SourceFieldPropertiesFrm*>(dialog);
      if (shown == nullptr) return int(QDialog::Rejected);
      return shown->findChild<QLabel*>("selectedName")->text() == "AGE" ? int(QDialog::Accepted)
                                                                        : int(QDialog::Rejected);
    });
    dock.on_SelectedField(&field);
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().at(0).kind, QString("exec"));
    QSignalSpy status(&dock, &AppProperties::displayMsgStatusBar);
    dock.on_AppmsgReferedFields("Refered fields: 3");
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toString(), QString("Refered fields: 3"));
    // A language change rebuilds both pages.
    dock.retranslate();
    // The old pages have to be removed before the new ones are added; otherwise there would be
    // four.
    QCOMPARE(dock.tabs()->count(), 2);
  }

 private:
  // The folder and its files are removed with the test object, so the files last through all
  // tests.
  QTemporaryDir folder_;
  QString sav_;
  QString broken_;
  std::unique_ptr<Dictionary> dictionary_;
  TVpDataProvider first_;
};

VORX_GUI_TEST_MAIN(AdminDatasourcesFrameTest)
#include "admin_datasources_frame_test.moc"
