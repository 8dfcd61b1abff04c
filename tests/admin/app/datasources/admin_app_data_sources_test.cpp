// Connecting a data source through the ribbon: the layout of a CSPro dictionary, an SPSS or a
// STATA file read into a provider and shown in the dock of its kind, the CSPro provider and the
// record types published; a second file replaces them, Show opens the source again, a source
// that cannot be read shows its box and no dock; an opened project publishes its CSPro provider.

#include <QtTest/QtTest>

#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "app_properties.h"
#include "business/admin_globals.h"
#include "connect_button_menu.h"
#include "cspro_set_properties.h"
#include "csv_set_properties.h"
#include "data_set_tool_bar.h"
#include "fields_table.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/cspro_question.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_data_source.h"
#include "model/metadata_dictionary.h"
#include "model/metadata_variables.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "scratch_dir.h"
#include "source_file_set_properties.h"
#include "spss_set_properties.h"
#include "stata_set_properties.h"
#include "variable_file_pick_up.h"
#include "stat_fixtures.h"

using vortest::gui::prompter;

namespace {

QString fixture(const QString& name) {
  return QFileInfo(QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/") + name).absoluteFilePath();
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

Datasource* source() { return AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource(); }

// "record:field@start" per published record type.
QStringList recordTypes() {
  QStringList listed;
  if (const QList<MetadataVariables*>* records = AdminGlobals::getMetadataVariables())
    for (const MetadataVariables* record : *records)
      listed << record->getRecord() + ":" + record->getField() + "@" + QString::number(record->getStart());
  return listed;
}

QStringList tableNames(SourceFileSetProperties* dock) {
  QStringList names;
  QAbstractItemModel* model = dock->fieldsTable()->getTableView()->model();
  for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 0).data().toString();
  return names;
}

}  // namespace

class AdminAppDataSourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  void cleanupTestCase() {
    AdminGlobals::setFlagSaveDictionary(false);
    window_.reset();
  }

  void init() {
    window_->newProjectForm();
    // A ribbon built without an opened project: a plain click on Connect connects.
    window_->rebuildRibbon();
    settle();
    AdminGlobals::setFlagSaveDictionary(false);
    prompter().reset();
  }

  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    AdminGlobals::setFlagSaveDictionary(false);
  }

  // A new project publishes no provider; each CSPro file connected after it is read, unless the
  // published provider was read from that very file.
  void connectedDictionariesReplaceThePublishedProvider() {
    QVERIFY(AdminGlobals::getDataProvider() == nullptr);
    struct Step {
      const char* file;
      bool reused;
      QStringList records;
    } steps[] = {{"households.dcf", false, {"H:URBRUR@7", "P:LINE@7"}},
                 {"single.dcf", false, {":QUEST@1"}},
                 {"households.dcf", false, {"H:URBRUR@7", "P:LINE@7"}},
                 {"households.dcf", true, {"H:URBRUR@7", "P:LINE@7"}}};
    for (const Step& step : steps) {
      const QString path = fixture(step.file);
      TVpDataProvider* before = AdminGlobals::getDataProvider();
      prompter().answer(path, [](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.kind, QString("openFileName"));
        QCOMPARE(prompt.title, QString("Open"));
        QCOMPARE(prompt.filters, QString("Dictionary Files (*.dcf *.DCF);;All Files (*)"));
      });
      // A plain click on Connect connects a CSPro dictionary.
      window_->dataSetToolBar()->connectAction()->trigger();
      QCOMPARE(prompter().answersLeft(), 0);
      const QList<CsProsetproperties*> docks = window_->findChildren<CsProsetproperties*>("CSPRO");
      QCOMPARE(docks.size(), 1);
      TVpDataProvider* published = AdminGlobals::getDataProvider();
      QVERIFY(published != nullptr);
      QCOMPARE(docks.first()->dataProvider(), published);
      QCOMPARE(published == before, step.reused);
      QCOMPARE(published->getLayoutFileName(), path);
      QCOMPARE(recordTypes(), step.records);
      QCOMPARE(source()->getFile(), path);
      QCOMPARE(source()->getType(), QString("CSPRO"));
      QCOMPARE(docks.first()->windowTitle(), QString("Dataset Properties"));
    }
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(Preferences::instance()->getLastDirectoryCspro(), QFileInfo(fixture("single.dcf")).absolutePath());

    // A cancelled dialog leaves the project without data source.
    prompter().answer(QString());
    window_->dataSetToolBar()->connectMenu()->onOpenCspro();
    QVERIFY(source()->getFile().isEmpty());
    QVERIFY(source()->getType().isEmpty());
  }

  void statFilesShowTheirFields_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("SPSS") << "SPSS" << "SPSS Files (*.sav *.SAV);;All Files (*)"
                          << QStringList({"score", "code", "name", "plain"});
    QTest::newRow("STATA") << "STATA" << "STATA Files (*.dta *.DTA);;All Files (*)"
                           << QStringList({"sex", "age", "city", "weight", "income", "name", "note"});
  }

  // A second file of the kind replaces the first one's dock; the CSV dock opened before stays, and
  // no provider is published for these kinds.
  void statFilesShowTheirFields() {
    QFETCH(QString, kind);
    QFETCH(QString, filters);
    QFETCH(QStringList, names);
    const QString suffix = kind == "SPSS" ? ".sav" : ".dta";
    QStringList paths;
    for (const char* name : {"first", "second"}) {
      paths << QString::fromStdString(scratch_.path(name + suffix.toStdString()));
      if (kind == "SPSS")
        vortest::writeLabelledSav(paths.last().toStdString());
      else
        vortest::writeLabelledDta(paths.last().toStdString());
    }
    window_->dataSetToolBar()->connectMenu()->onOpenCsv();
    QVERIFY(window_->findChild<Csvsetproperties*>("CSV") != nullptr);

    ConnectButtonMenu* menu = window_->dataSetToolBar()->connectMenu();
    QPointer<SourceFileSetProperties> first;
    for (const QString& path : paths) {
      prompter().answer(path, [filters](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.filters, filters);
      });
      if (kind == "SPSS")
        menu->onOpenSpss();
      else
        menu->onOpenStata();
      const QList<SourceFileSetProperties*> docks = window_->findChildren<SourceFileSetProperties*>(kind);
      QCOMPARE(docks.size(), 1);
      QVERIFY(first.isNull());
      first = docks.first();
      QCOMPARE(tableNames(first), names);
      QCOMPARE(first->dataProvider()->getLayoutFileName(), path);
      QCOMPARE(first->dataProvider()->getDataProviderType(), kind);
      QCOMPARE(recordTypes(), QStringList({":" + names.first() + "@0"}));
      QCOMPARE(source()->getFile(), path);
      QCOMPARE(source()->getType(), kind);
    }
    QCOMPARE(window_->findChildren<Csvsetproperties*>("CSV").size(), 1);
    QVERIFY(AdminGlobals::getDataProvider() == nullptr);
    const QString remembered = kind == "SPSS" ? Preferences::instance()->getLastDirectorySpss()
                                              : Preferences::instance()->getLastDirectoryStata();
    QCOMPARE(remembered, QString::fromStdString(scratch_.path()));
  }

  void unreadableSourcesShowNoDock_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    // An empty layout also empties the project's data source.
    QTest::addColumn<bool>("cleared");
    // A chosen file that cannot be opened is reported after the box.
    QTest::addColumn<bool>("warned");
    const QString empty = "[Dictionary]\nVersion=CSPro 7.7\nName=EMPTY\n";
    QTest::newRow("no entries") << empty << "CSPRO" << "The data source could not be opened."
                                << "%1\n\nThe file is not of the appropriate type or has no fields." << true << false;
    QTest::newRow("no such file") << QString() << "CSPRO" << "The data source could not be opened."
                                  << "%1\n\nThe file does not exist." << true << true;
    QTest::newRow("importer error") << "valuesets.dcf" << "CSPRO" << "Error" << "Error : 242" << false << false;
    QTest::newRow("lower-case kind") << "households.dcf" << "csv" << "Error" << "Wrong type:'csv'" << false << false;
  }

  // The box names what went wrong; no dock is shown and the provider published before stays.
  void unreadableSourcesShowNoDock() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(bool, cleared);
    QFETCH(bool, warned);
    QVERIFY(connectDictionary(fixture("households.dcf")));
    TVpDataProvider* published = AdminGlobals::getDataProvider();
    QVERIFY(published != nullptr);
    removeDataSourceDocks();

    QString path;
    if (file.startsWith('[')) {
      path = QString::fromStdString(scratch_.write("empty.dcf", file.toStdString()));
    } else if (file.isEmpty()) {
      path = QString::fromStdString(scratch_.path("gone.dcf"));
    } else {
      path = fixture(file);
    }
    // The decimal value set's question fails, which the reader reports as its own error.
    const CSProQuestion::Hook kept = CSProQuestion::hook();
    CSProQuestion::setHook([](const CSProQuestion&) -> int { throw std::runtime_error("injected"); });
    if (kind == "CSPRO") prompter().answer(path);
    prompter().answer(int(QMessageBox::Ok), [&](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("message"));
      QCOMPARE(prompt.icon, QMessageBox::Critical);
      QCOMPARE(prompt.text, text);
      QVERIFY2(prompt.informativeText.contains(informative.arg(path)), qPrintable(prompt.informativeText));
      QCOMPARE(prompt.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    });
    if (warned)
      prompter().answer(int(QMessageBox::Ok), [](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.title, QString("Warning"));
        QVERIFY(prompt.text.startsWith("Cannot save file: "));
      });
    if (kind == "CSPRO") {
      window_->dataSetToolBar()->connectAction()->trigger();
    } else {
      source()->setFile(path);
      source()->setType(kind);
      window_->rebuildRibbon();
      settle();
      window_->dataSetToolBar()->showAction()->trigger();
    }
    CSProQuestion::setHook(kept);
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY(window_->findChildren<AppProperties*>().isEmpty());
    QCOMPARE(AdminGlobals::getDataProvider(), published);
    QCOMPARE(source()->getFile().isEmpty(), cleared);
    QCOMPARE(source()->getType().isEmpty(), cleared);
  }

  // Show opens the project's source again: the CSPro provider read from that file is taken again,
  // a CSV source gets a provider made from its stored settings.
  void showOpensTheSourceAgain() {
    QVERIFY(connectDictionary(fixture("households.dcf")));
    QPointer<CsProsetproperties> connected = window_->findChild<CsProsetproperties*>("CSPRO");
    QVERIFY(!connected.isNull());
    TVpDataProvider* published = AdminGlobals::getDataProvider();
    window_->rebuildRibbon();
    settle();
    QVERIFY(window_->dataSetToolBar()->showAction()->isEnabled());
    window_->dataSetToolBar()->showAction()->trigger();
    const QList<CsProsetproperties*> docks = window_->findChildren<CsProsetproperties*>("CSPRO");
    QCOMPARE(docks.size(), 1);
    QVERIFY(connected.isNull());
    QCOMPARE(docks.first()->dataProvider(), published);
    QCOMPARE(AdminGlobals::getDataProvider(), published);

    source()->setType("CSV");
    source()->setFile("/data/census.csv");
    MetadataDataSource* settings = source()->getMetadataDataSource();
    settings->setCsvSeparator(";");
    settings->setCsvHasHeader(true);
    settings->setCsvFields({"PROV", "AGE", "SEX"});
    for (int round = 0; round < 2; ++round) {
      window_->dataSetToolBar()->showAction()->trigger();
      const QList<Csvsetproperties*> csv = window_->findChildren<Csvsetproperties*>("CSV");
      QCOMPARE(csv.size(), 1);
      QCOMPARE(csv.first()->windowTitle(), QString("CSV File Properties"));
      const TVpDataProvider* provider = csv.first()->dataProvider();
      QCOMPARE(provider->getDataProviderType(), QString("CSV"));
      QCOMPARE(provider->getLayoutFileName(), QString("/data/census.csv"));
      QCOMPARE(provider->csvSeparator, QString(";"));
      QVERIFY(provider->csvHasHeader);
      QCOMPARE(*provider->csvFieldNames, QStringList({"PROV", "AGE", "SEX"}));
    }
    QCOMPARE(AdminGlobals::getDataProvider(), published);
    QCOMPARE(Preferences::instance()->getLastDirectoryDefault(), QString("/data"));
  }

  // In the window of the first start (800 x 600) the tabbed data-source and lookup docks keep the
  // buttons at their foot reachable: scrolled into view, none lies under the dock tab bar.
  void dockButtonsStayReachableInTheFirstWindow() {
    window_->showNormal();
    window_->resize(800, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(connectDictionary(fixture("households.dcf")));
    window_->doOpenLookupFile();
    QCoreApplication::processEvents();
    QList<QTabBar*> bars;
    for (QTabBar* bar : window_->findChildren<QTabBar*>())
      if (bar->isVisible() && bar->parentWidget() == window_.get()) bars << bar;
    QVERIFY(!bars.isEmpty());
    for (const char* name : {"CSPRO", "Lookup Properties"}) {
      auto* dock = window_->findChild<QDockWidget*>(name);
      QVERIFY2(dock != nullptr, name);
      dock->raise();
      QCoreApplication::processEvents();
      for (QPushButton* button : dock->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(dock) || !(button->text() == "Close" || button->text() == "Help")) continue;
        if (auto* scroll = dock->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(button, 0, 0);
        QCoreApplication::processEvents();
        QRect shown(button->mapTo(window_.get(), QPoint(0, 0)), button->size());
        for (QWidget* clip = button->parentWidget(); clip != window_.get(); clip = clip->parentWidget())
          shown &= QRect(clip->mapTo(window_.get(), QPoint(0, 0)), clip->size());
        const QString what = QString(name) + " " + button->text();
        QVERIFY2(shown.height() == button->height(), qPrintable(what + " is cut"));
        for (QTabBar* bar : bars)
          QVERIFY2(!shown.intersects(bar->geometry()), qPrintable(what + " lies under the tab bar"));
      }
    }
  }

  // A project whose dictionary file is gone asks for another one while it is read: the one chosen
  // is connected, published and left to save.
  void aMissingDictionaryIsConnectedAgainOnOpening() {
    QVERIFY(connectDictionary(fixture("households.dcf")));
    const QString path = QString::fromStdString(scratch_.path("moved.json"));
    prompter().answer(path);
    window_->saveAsProjectJson();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll().replace(fixture("households.dcf").toUtf8(), "/gone/households.dcf");
    file.close();
    QVERIFY(text.contains("/gone/households.dcf"));
    QCOMPARE(scratch_.write("moved.json", text.toStdString()), path.toStdString());
    window_->newProjectForm();
    settle();

    prompter().answer(int(QMessageBox::Yes), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Wrong dataset definition file. Do you want to select a new file?\n"));
    });
    prompter().answer(fixture("households.dcf"), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.filters, QString("Dictionary Files (*.dcf *.DCF);;All Files (*)"));
    });
    window_->openProjectFile(path);
    settle();
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(source()->getFile(), fixture("households.dcf"));
    QCOMPARE(source()->getType(), QString("CSPRO"));
    QVERIFY(AdminGlobals::getDataProvider() != nullptr);
    QCOMPARE(AdminGlobals::getDataProvider()->getLayoutFileName(), fixture("households.dcf"));
    QCOMPARE(recordTypes(), QStringList({"H:URBRUR@7", "P:LINE@7"}));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
  }

  // A dock's texts reach the status bar, leaving it puts the bar's own text back, and a language
  // change builds its pages again.
  // A dock open while the language changes offers its kind's files in the new language when its
  // "..." button asks for a file.
  void theFileChooserFollowsALanguageChange_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("english");
    QTest::addColumn<QStringList>("spanish");
    QTest::newRow("CSPRO") << "CSPRO" << QStringList{"Dictionary Files", "All Files"}
                           << QStringList{"Archivos de diccionario", "Todos los archivos"};
    QTest::newRow("SPSS") << "SPSS" << QStringList{"SPSS Files", "All Files"}
                          << QStringList{"Archivos SPSS", "Todos los archivos"};
    QTest::newRow("STATA") << "STATA" << QStringList{"STATA Files", "All Files"}
                           << QStringList{"Archivos STATA", "Todos los archivos"};
    QTest::newRow("CSV") << "CSV" << QStringList{"CSV File"} << QStringList{"Archivo CSV"};
  }
  void theFileChooserFollowsALanguageChange() {
    QFETCH(QString, kind);
    QFETCH(QStringList, english);
    QFETCH(QStringList, spanish);
    const auto choose = [](const QString& language) {
      Preferences::instance()->setLanguage(language);
      Preferences::instance()->loadTranslation(language);
      QCoreApplication::processEvents();
      settle();
    };
    TVpDataProvider provider;
    QList<TVpSourceField*> none;
    provider.fields = &none;
    std::unique_ptr<AppProperties> dock;
    if (kind == "CSPRO") dock = std::make_unique<CsProsetproperties>(kind, "DataSet Properties", &provider);
    if (kind == "SPSS") dock = std::make_unique<SPSSsetproperties>(kind, "DataSet Properties", &provider);
    if (kind == "STATA") dock = std::make_unique<Statasetproperties>(kind, "DataSet Properties", &provider);
    if (kind == "CSV") dock = std::make_unique<Csvsetproperties>(kind, "DataSet Properties", &provider);
    // The names of the filters the chooser offers, without their patterns.
    const auto offered = [&] {
      QStringList names;
      prompter().answer(QString(), [&](const vortest::gui::RecordedPrompt& prompt) {
        for (const QString& filter : prompt.filters.split(";;")) names << filter.section(" (", 0, 0);
      });
      // The page is built anew on a change: its button is looked up each time.
      dock->filePickUp()->findChild<QPushButton*>("buttonDataFile")->click();
      return names;
    };
    QCOMPARE(offered(), english);
    choose("Admin_es");
    QCOMPARE(offered(), spanish);
    choose("Admin_en");
    QCOMPARE(offered(), english);
    dock.reset();
    delete provider.csvFieldNames;
  }

  void dockEventsReachTheStatusBar() {
    QVERIFY(connectDictionary(fixture("households.dcf")));
    auto* dock = window_->findChild<CsProsetproperties*>("CSPRO");
    QVERIFY(dock != nullptr);
    emit dock->displayMsgStatusBar("PROV: 2 references");
    QCOMPARE(window_->statusBar()->currentMessage(), QString("PROV: 2 references"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dock, &leave);
    QCOMPARE(window_->statusBar()->currentMessage(), QString("Status Bar"));
    QPointer<QWidget> page = dock->tabs()->widget(0);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(dock, &change);
    settle();
    QVERIFY(page.isNull());
    QCOMPARE(dock->tabs()->count(), 2);
  }

  // Opening a project whose source is a CSPro dictionary publishes its provider and record types
  // without a dock; the next project's dictionary replaces them, and Show takes the one read.
  void anOpenedProjectPublishesItsCsproProvider() {
    QStringList projects;
    for (const char* file : {"households.dcf", "single.dcf"}) {
      window_->newProjectForm();
      window_->rebuildRibbon();
      settle();
      QVERIFY(connectDictionary(fixture(file)));
      projects << QString::fromStdString(scratch_.path(QString(file).replace(".dcf", ".json").toStdString()));
      prompter().answer(projects.last());
      window_->saveAsProjectJson();
    }
    window_->newProjectForm();
    settle();
    QVERIFY(AdminGlobals::getDataProvider() == nullptr);

    const QStringList records[] = {{"H:URBRUR@7", "P:LINE@7"}, {":QUEST@1"}};
    for (int i = 0; i < 2; ++i) {
      window_->openProjectFile(projects.at(i));
      settle();
      TVpDataProvider* published = AdminGlobals::getDataProvider();
      QVERIFY(published != nullptr);
      QCOMPARE(published->getDataProviderType(), QString("CSPRO"));
      QCOMPARE(published->getLayoutFileName(), fixture(i == 0 ? "households.dcf" : "single.dcf"));
      QCOMPARE(recordTypes(), records[i]);
      QVERIFY(window_->findChildren<AppProperties*>().isEmpty());
    }

    TVpDataProvider* published = AdminGlobals::getDataProvider();
    window_->dataSetToolBar()->showAction()->trigger();
    auto* dock = window_->findChild<CsProsetproperties*>("CSPRO");
    QVERIFY(dock != nullptr);
    QCOMPARE(dock->dataProvider(), published);

    // A file that is no project keeps the provider of the open one.
    const QString broken = QString::fromStdString(scratch_.write("broken.json", "{\"type\": \"other\"}"));
    vortest::gui::expectMessageHolding("The file is not a scheme");
    window_->openProjectFile(broken);
    settle();
    QCOMPARE(AdminGlobals::getDataProvider(), published);
  }

 private:
  // Connects `path` by a plain click on Connect; false when the click asked for no file.
  bool connectDictionary(const QString& path) {
    prompter().answer(path);
    window_->dataSetToolBar()->connectAction()->trigger();
    return prompter().answersLeft() == 0;
  }

  void removeDataSourceDocks() {
    for (AppProperties* dock : window_->findChildren<AppProperties*>()) delete dock;
  }

  ScratchDir scratch_;
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppDataSourcesTest)
#include "admin_app_data_sources_test.moc"
