// The CSV data-source dock: opening writes nothing, the header flag cannot be turned off, a picked
// file's header fills the list, and every edit of the list is published in list order.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QMimeData>
#include <memory>

#include "business/admin_globals.h"
#include "business/variable_diccionary_model.h"
#include "model/tvp_entity.h"
#include "csv_field_list.h"
#include "csv_set_properties.h"
#include "gui_test_main.h"
#include "release_tree.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_data_source.h"
#include "model/metadata_dictionary.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "variable_file_pick_up.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Reads the names through the view's model as display text, so a check sees the rows a user would
// see and not the list stored behind them. A model without rows gives an empty list.
QStringList shown(const QListView* view) {
  QStringList names;
  for (int row = 0; row < view->model()->rowCount(); ++row) names << view->model()->index(row, 0).data().toString();
  return names;
}

}  // namespace

// Each slot builds its own dock over the fixture, drives it through widgets found by object name,
// and then compares the view's rows, the stored metadata and the provider's list. QtTest runs
// init() and cleanup() around every slot, so the tests don't depend on their order. Dialogs are
// answered from a queue: an answer has to be queued before the click that opens its dialog,
// because the dialog runs inside that click.
class AdminDatasourcesCsvDockTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    prompter().reset();
    dictionary_ = std::make_unique<Dictionary>();
    Datasource* source = dictionary_->getMetadataDictionary()->getDatasource();
    source->setType("CSV");
    // Borrowed from the dictionary tree: valid until cleanup() releases that tree, and fetched
    // again for the next test.
    stored_ = source->getMetadataDataSource();
    stored_->setCsvSeparator(",");
    stored_->setCsvHasHeader(false);
    stored_->setCsvFields({"A", "B"});
    AdminGlobals::setDictionary(dictionary_.get());
    // Cleared after the setters above, so a raised flag in a test comes from what that test did
    // and not from this preparation.
    AdminGlobals::setFlagSaveDictionary(false);
    provider_ = std::make_unique<TVpDataProvider>();
    // The provider's own list is freed and replaced by a member of this class, so a test can read
    // what the dock publishes, or set the starting names, directly through providerNames_.
    delete provider_->csvFieldNames;
    provider_->csvFieldNames = &providerNames_;
    providerNames_ = QStringList({"A", "B"});
  }
  void cleanup() {
    // The global pointer is cleared before the tree goes, so nothing can reach a freed dictionary
    // through it.
    AdminGlobals::setDictionary(nullptr);
    // release() gives up ownership first, so the unique_ptr does not delete what releaseTree takes
    // over.
    vortest::admin::releaseTree(dictionary_.release());
    // The provider outlives this call, until the next init() replaces it, and must not keep
    // pointing at a list it does not own.
    if (provider_ != nullptr) provider_->csvFieldNames = nullptr;
    // An answer still in the queue means that a dialog the test counted on never opened.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void openingShowsTheStoredSettingsAndWritesNothing() {
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    // Index 2 is the comma in the order space, tab, comma, semicolon, colon.
    QCOMPARE(dock.findChild<QComboBox*>("cbSeparator")->currentIndex(), 2);
    QVERIFY(!dock.findChild<QCheckBox*>("chkHasHeader")->isChecked());
    QCOMPARE(stored_->getCsvSeparator(), QString(","));
    QVERIFY(!stored_->getCsvHasHeader());
    // Filling the widgets from the stored values must not count as an edit, or merely opening the
    // dock would mark the dictionary for saving.
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(shown(dock.fieldView()), QStringList({"A", "B"}));
    QVERIFY(dock.findChild<QPushButton*>("bAddNewField")->isEnabled());
    // Move and delete start disabled even though two names are listed; the name is passed on so
    // that a failure tells which button broke the rule.
    for (const char* name : {"bMoveDown", "bMoveUp", "bDeleteField", "bLoadFromExternal"})
      QVERIFY2(!dock.findChild<QPushButton*>(name)->isEnabled(), name);
    // A language change rebuilds the pages from the same state, the view kept.
    QListView* view = dock.fieldView();
    // Pointers to the view are held across this call, so the same object has to survive. A count
    // of 2 afterwards shows that the pages were replaced and not added to the old ones.
    dock.retranslate();
    QCOMPARE(dock.tabs()->count(), 2);
    QCOMPARE(dock.fieldView(), view);
    QCOMPARE(stored_->getCsvSeparator(), QString(","));
  }

  void separatorEntriesAreWritten() {
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    auto* combo = dock.findChild<QComboBox*>("cbSeparator");
    const QStringList expected{" ", "\t", ",", ";", ":"};
    for (int i = 0; i < expected.size(); ++i) {
      // QComboBox signals a change only when the index differs. The combo opens at 2, so for i = 2
      // it goes 1, 0, 2 and the comma is reached by a real change; for the other entries the
      // second call sets the same index again.
      combo->setCurrentIndex(i == 2 ? 0 : i);
      combo->setCurrentIndex(i);
      QCOMPARE(stored_->getCsvSeparator(), expected.at(i));
    }
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
  }

  void theHeaderFlagStaysOn() {
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    auto* box = dock.findChild<QCheckBox*>("chkHasHeader");
    auto* external = dock.findChild<QPushButton*>("bLoadFromExternal");
    // Ticking a stored false stores true.
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(stored_->getCsvHasHeader());
    // Unticking warns and ticks again.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      // Just the start of the message is compared. The check runs while the prompt is being
      // answered, and a failure here leaves the lambda, not the test function.
      QVERIFY(p.text.startsWith("CSV files without a header line cannot be used to create a database"));
    });
    // This click unticks the box, the warning takes the one queued answer, and the box is ticked
    // again before click() returns, so the stored value is true afterwards.
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(stored_->getCsvHasHeader());
    QVERIFY(!external->isEnabled());
  }

  void aPickedFileIsStoredAndItsHeaderLoaded() {
    QTemporaryDir folder;
    const QString path = folder.filePath("people.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Split at commas this gives AGE without its quotes, SEX and ;x, where the semicolon is
    // ordinary text. The second line must not add names.
    file.write("\"AGE\",SEX,;x\n1,2,3\n");
    // Closing flushes the buffered bytes to disk, which the dock needs because it opens the file
    // by its path.
    file.close();
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    prompter().answer(path);
    dock.findChild<QPushButton*>("buttonDataFile")->click();
    // The list is emptied, the file and the settings on screen are stored, the names kept.
    QCOMPARE(shown(dock.fieldView()), QStringList());
    Datasource* source = dictionary_->getMetadataDictionary()->getDatasource();
    QCOMPARE(source->getFile(), path);
    QCOMPARE(stored_->getCsvSeparator(), QString(","));
    QCOMPARE(stored_->getCsvFields(), QStringList({"A", "B"}));
    QCOMPARE(Preferences::instance()->getLastDirectoryCsv(), folder.path());
    QCOMPARE(provider_->getDataFileName(), path);

    dock.findChild<QPushButton*>("bLoadFromDataField")->click();
    QCOMPARE(shown(dock.fieldView()), QStringList({"AGE", "SEX", ";x"}));
    QCOMPARE(stored_->getCsvFields(), QStringList({"AGE", "SEX", ";x"}));
    // One load has to reach both the stored metadata and the provider's list, otherwise the two
    // would name different columns.
    QCOMPARE(providerNames_, QStringList({"AGE", "SEX", ";x"}));
    QCOMPARE(dock.tabs()->currentIndex(), 1);
    QVERIFY(dock.findChild<QPushButton*>("bMoveDown")->isEnabled());
  }

  // A new CSV source, connected over the project's CSPro one: ticked, without the file before, and
  // with the separator the chosen file's first line shows.
  void aNewSourceStartsTickedWithTheChosenFilesSeparator() {
    Datasource* source = dictionary_->getMetadataDictionary()->getDatasource();
    // The stored type now differs from the dock's "CSV", which makes this a new source: the old
    // file and the names A and B, still in the provider, must not be shown.
    source->setType("CSPRO");
    source->setFile("/data/census.dcf");
    provider_->setLayoutFileName("/data/census.dcf");
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    auto* header = dock.findChild<QCheckBox*>("chkHasHeader");
    auto* separator = dock.findChild<QComboBox*>("cbSeparator");
    QVERIFY(header->isChecked());
    QCOMPARE(dock.findChild<QLineEdit*>("etDataFile")->text(), QString());
    QCOMPARE(shown(dock.fieldView()), QStringList());

    QTemporaryDir folder;
    // Each line is paired with the combo index it should lead to. Separators inside quotes don't
    // count: in the first line two semicolons win over the quoted comma, giving 3, and in the last
    // the comma wins over the quoted semicolon, giving 2.
    const struct {
      const char* line;
      int separator;
    } files[] = {{"AGE;SEX;\"A,B\"\n", 3}, {"AGE\tSEX\tNAME\n", 1}, {"AGE,SEX\n", 2},
                 {"AGE:SEX:NAME\n", 4}, {"AGE SEX\n", 0}, {"\"A;B\",C\n", 2}};
    int made = 0;
    for (const auto& c : files) {
      const QString path = folder.filePath(QString("f%1.csv").arg(++made));
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(c.line);
      file.close();
      prompter().answer(path);
      dock.findChild<QPushButton*>("buttonDataFile")->click();
      // The same dock takes all the files, and the expected indexes 3, 1, 2, 4, 0, 2 never repeat
      // back to back, so a separator left over from the previous file fails here.
      QCOMPARE(separator->currentIndex(), c.separator);
      QCOMPARE(stored_->getCsvSeparator(), CsvFieldList::separatorText(c.separator));
      QVERIFY(header->isChecked());
      QVERIFY(stored_->getCsvHasHeader());
      QCOMPARE(source->getFile(), path);
      QCOMPARE(source->getType(), QString("CSV"));
    }
  }

  void loadErrors() {
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.text, QString("Data file field must be informed"));
    });
    dock.findChild<QPushButton*>("bLoadFromDataField")->click();
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    // The path goes straight into the line edit, so no file dialog and no queued path are
    // involved.
    dock.filePickUp()->getEtDataFile()->setText("/nonexistent/x.csv");
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.text, QString("The Data file [ /nonexistent/x.csv ] is not found"));
    });
    dock.findChild<QPushButton*>("bLoadFromDataField")->click();
    // A failed load must leave the list as it was and not empty it first.
    QCOMPARE(shown(dock.fieldView()), QStringList({"A", "B"}));
    // The typed path is the data source's file.
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), QString("/nonexistent/x.csv"));
  }

  void listEditsArePublishedInOrder() {
    providerNames_ = QStringList({"field0", "Field1"});
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    QListView* view = dock.fieldView();
    auto button = [&](const char* name) { return dock.findChild<QPushButton*>(name); };
    button("bAddNewField")->click();
    // The new name is field1, although Field1 exists, because names are compared with their case.
    QCOMPARE(stored_->getCsvFields(), QStringList({"field0", "Field1", "field1"}));
    QVERIFY(button("bDeleteField")->isEnabled());
    QVERIFY(button("bMoveDown")->isEnabled());

    // Move the first field down, then up again.
    view->selectionModel()->setCurrentIndex(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    button("bMoveDown")->click();
    QCOMPARE(stored_->getCsvFields(), QStringList({"Field1", "field0", "field1"}));
    // The current row follows the moved name from 0 to 1, which is why the next click on bMoveUp
    // brings the same name back.
    QCOMPARE(view->currentIndex().row(), 1);
    button("bMoveUp")->click();
    QCOMPARE(stored_->getCsvFields(), QStringList({"field0", "Field1", "field1"}));
    // Two rows selected: nothing moves.
    view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select);
    button("bMoveDown")->click();
    QCOMPARE(stored_->getCsvFields(), QStringList({"field0", "Field1", "field1"}));

    // Delete the selected two.
    button("bDeleteField")->click();
    // Rows 0 and 2 were selected, so field0 and field1 go and the middle name stays. No answer was
    // queued, as deleting part of the list asks nothing.
    QCOMPARE(stored_->getCsvFields(), QStringList({"Field1"}));
    QCOMPARE(shown(view), QStringList({"Field1"}));

    // All selected: No keeps the list, Yes empties it and disables the buttons.
    view->selectAll();
    // Selecting every row brings up the question, even when the list holds a single name.
    prompter().answer(QMessageBox::No, [](const RecordedPrompt& p) {
      QCOMPARE(p.text, QString("Erase all fields from the list?\n"));
    });
    button("bDeleteField")->click();
    QCOMPARE(stored_->getCsvFields(), QStringList({"Field1"}));
    // Selected anew, so this step does not rely on the selection surviving the refused deletion.
    view->selectAll();
    prompter().answer(QMessageBox::Yes);
    button("bDeleteField")->click();
    QCOMPARE(stored_->getCsvFields(), QStringList());
    for (const char* name : {"bMoveDown", "bMoveUp", "bDeleteField"}) QVERIFY2(!button(name)->isEnabled(), name);
    QCOMPARE(dock.sourceFields().size(), 0);
  }

  void draggedFieldsBecomeVariables() {
    providerNames_ = QStringList({"AGE", "SEX"});
    Csvsetproperties dock("CSV", "CSV File Properties", provider_.get());
    QAbstractItemModel* model = dock.fieldView()->model();
    // mimeData() returns a new object that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(0, 0), model->index(1, 0)}));
    auto* root = new TVpEntity();
    auto* person = new TVpEntity();
    person->setName("PERSON");
    // From here person is part of root's tree, so releasing root at the end covers both.
    root->addChildren(person);
    VariableDiccionaryModel variables(nullptr, person, root);
    // Row -1 with an invalid parent is a drop on the view as a whole, not before a certain row.
    // The variables must come out in the order of the dragged rows.
    QVERIFY(variables.dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    QCOMPARE(person->getVariables()->size(), 2);
    QCOMPARE(person->getVariables()->at(0)->getName(), QString("AGE"));
    QCOMPARE(person->getVariables()->at(1)->getName(), QString("SEX"));
    vortest::admin::releaseTree(root);
  }

 private:
  std::unique_ptr<Dictionary> dictionary_;
  MetadataDataSource* stored_ = nullptr;
  std::unique_ptr<TVpDataProvider> provider_;
  QStringList providerNames_;
};

VORX_GUI_TEST_MAIN(AdminDatasourcesCsvDockTest)
#include "admin_datasources_csv_dock_test.moc"
