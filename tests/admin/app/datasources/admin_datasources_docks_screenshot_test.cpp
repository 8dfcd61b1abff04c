// The CSPro and CSV data-source docks beside the main window's ribbon, drawn for review.
#include <QtTest/QtTest>

#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "business/admin_globals.h"
#include "cspro_set_properties.h"
#include "csv_set_properties.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/cspro_data_import.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_data_source.h"
#include "model/metadata_dictionary.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"
#include "release_tree.h"
#include "ribbon/tab_toolbar.h"
#include "screenshot.h"

using vortest::gui::prompter;

// A single slot walks through the whole scene: start the main window, show the CSPro dock, take a
// picture, swap in the CSV dock and take another. The pictures are meant for the eye; the test
// itself fails when the window is not exposed, a picture can't be saved or a queued answer is left
// over.
class AdminDatasourcesDocksScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void docksInTheMainWindow() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
    // Queued ahead of startAdmin(), since a prompt during start-up would otherwise find no answer.
    prompter().answer(QString("English"));
    std::unique_ptr<MainWindow> window = startAdmin();
    // The window state is reset first, because a maximised window would not keep the fixed size
    // that makes pictures comparable.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 720);
    window->ribbon()->setCurrentTab(2);

    auto dictionary = std::make_unique<Dictionary>();
    MetadataDataSource* stored = dictionary->getMetadataDictionary()->getDatasource()->getMetadataDataSource();
    stored->setCsvSeparator(";");
    stored->setCsvHasHeader(true);
    stored->setCsvFields({"PROV", "AGE", "SEX"});
    // Set before the docks are built, as the CSV dock takes its settings from the global
    // dictionary.
    AdminGlobals::setDictionary(dictionary.get());

    // The provider the dock shows, read from a two-record dictionary.
    TCSProDataImport importer;
    importer.setDataSourceName(QString());
    importer.setSourceName(QFileInfo(VOR_TEST_DATA_DIR "/admin/cspro/households.dcf").absoluteFilePath());
    // The returned object is not needed here and belongs to the caller, so it is deleted at once.
    delete importer.selectLayoutSource();
    TVpDataProvider csproProvider;
    csproProvider.genericGetFieldsFrom(&importer);
    auto* cspro = new CsProsetproperties("CSPRO", "DataSet Properties", &csproProvider);
    window->addDataSetPropertiesWidget(cspro);
    window->resizeDocks({cspro}, {460}, Qt::Horizontal);
    cspro->tabs()->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(vortest::gui::saveScreenshot(window.get(), "admin_datasources_cspro_dock"));

    TVpDataProvider csvProvider;
    *csvProvider.csvFieldNames = stored->getCsvFields();
    auto* csv = new Csvsetproperties("CSV", "CSV File Properties", &csvProvider);
    // Removed before the next dock is added, so that the second picture shows the CSV dock alone.
    delete cspro;
    window->addDataSetPropertiesWidget(csv);
    window->resizeDocks({csv}, {460}, Qt::Horizontal);
    csv->tabs()->setCurrentIndex(1);
    // The window is already exposed, so it is enough to run the pending layout and paint events
    // before the picture is taken.
    QCoreApplication::processEvents();
    QVERIFY(vortest::gui::saveScreenshot(window.get(), "admin_datasources_csv_dock"));

    // The window goes first because its dock still refers to the provider and the dictionary,
    // which are taken apart below.
    window.reset();
    AdminGlobals::setDictionary(nullptr);
    vortest::admin::releaseTree(dictionary.release());
    delete csproProvider.getRecord(QString());
    // qDeleteAll frees the field objects but not the list that holds them, hence the separate
    // delete.
    qDeleteAll(*csproProvider.fields);
    delete csproProvider.fields;
    delete csproProvider.csvFieldNames;
    delete csvProvider.csvFieldNames;
    QCOMPARE(prompter().answersLeft(), 0);
  }
};

VORX_GUI_TEST_MAIN(AdminDatasourcesDocksScreenshotTest)
#include "admin_datasources_docks_screenshot_test.moc"
