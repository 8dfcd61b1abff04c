// Projects and configurations: defaults, what copies share and what they own.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/config.h"
#include "model/config_dada_to_json.h"
#include "model/config_tools_extend.h"
#include "model/config_tools_split.h"
#include "model/dictionary.h"
#include "release_tree.h"

using vortest::admin::releaseTree;

// Checks what freshly built configuration and dictionary objects contain, and which parts a copy
// shares with its source. The tests that copy a heap object do so in an inner block, change the
// shared parts through the copy and let it die, so the later reads on the source also show that
// the end of a copy leaves those parts alive. Heap trees go to releaseTree after their last read,
// while stack objects end with their scope. The paths are plain texts and need not exist.
class ConfigurationTest : public QObject {
  Q_OBJECT

 private slots:
  // Every text of a new object, by reading it back through its getter.
  void newObjectsHoldEmptyTexts_data() {
    QTest::addColumn<QString>("text");
    auto* config = new Config();
    // A row stores its own QString, so the objects can be released here, before the test function
    // runs on the rows.
    const ConfigDb* db = config->getDataBase();
    QTest::newRow("db name") << db->getName();
    QTest::newRow("db folder") << db->getFolder();
    QTest::newRow("db project") << db->getProject();
    QTest::newRow("db source file") << db->getSourceFile();
    QTest::newRow("db generation type") << db->getGenerationType();
    QTest::newRow("db file filter") << db->getFileFilter();
    QTest::newRow("db select filter") << db->getSelectFilter();
    QTest::newRow("db filter") << db->getFilter();
    releaseTree(config);
    auto* split = new ConfigToolsSplit();
    QTest::newRow("split file") << split->getFileName();
    QTest::newRow("split folder") << split->getFolder();
    QTest::newRow("split entity name") << split->getEntitySelect()->getName();
    releaseTree(split);
    auto* dictionary = new Dictionary();
    Datasource* source = dictionary->getMetadataDictionary()->getDatasource();
    QTest::newRow("root name") << dictionary->getRoot()->getName();
    QTest::newRow("data source type") << source->getType();
    QTest::newRow("data source file") << source->getFile();
    QTest::newRow("csv separator") << source->getMetadataDataSource()->getCsvSeparator();
    releaseTree(dictionary);
    // Each temporary lives until the end of its statement, long enough for the row to take the
    // text.
    QTest::newRow("extend primary") << ConfigToolsExtend().getUrlPrimaryBd();
    QTest::newRow("dada input") << ConfigDadaToJson().getInputFile();
    QTest::newRow("lookup separator") << LookupDictionary().getSeparator();
  }
  void newObjectsHoldEmptyTexts() {
    QFETCH(QString, text);
    // isEmpty() accepts a null string as well as an empty one, so these rows do not tell the two
    // apart.
    QVERIFY(text.isEmpty());
  }

  void newObjectsHoldDefaults() {
    auto* config = new Config();
    QVERIFY(!config->getOptions()->getCreateNotAppMissingInRange());
    QVERIFY(!config->getOptions()->getCreateNoRanges());
    QVERIFY(config->getEntities()->isEmpty());
    releaseTree(config);

    ConfigEntities entity;
    QVERIFY(entity.getVariables() && entity.getVariables()->isEmpty());
    QVERIFY(!entity.getAllVariables() && !entity.getCreateCompound() && !entity.getCheckSelectable());
    // The entity is on the stack and its list on the heap. Deleting the list by hand relies on the
    // entity's destructor leaving it alone; otherwise it would be freed twice.
    delete entity.getVariables();

    auto* split = new ConfigToolsSplit();
    QVERIFY(split->getEntitySelect() && split->getEntitySampling() && split->getEntityRestartSampling());
    // Three pairwise checks are needed: if two roles shared one entity, a change to one selection
    // would show up in the other.
    QVERIFY(split->getEntitySelect() != split->getEntitySampling());
    QVERIFY(split->getEntitySampling() != split->getEntityRestartSampling());
    QVERIFY(split->getEntitySelect() != split->getEntityRestartSampling());
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0, so only
    // a real zero passes.
    QCOMPARE(split->getFactor(), 0.0);
    QVERIFY(!split->getRadioOutEveryX());
    releaseTree(split);

    auto* dictionary = new Dictionary();
    QVERIFY(dictionary->getRoot());
    QVERIFY(dictionary->getMetadataDictionary()->getLookUp()->isEmpty());
    const MetadataDataSource* csv = dictionary->getMetadataDictionary()->getDatasource()->getMetadataDataSource();
    QVERIFY(!csv->getCsvHasHeader());
    // Stricter than the empty-text rows: the separator must be an empty string and not a null one.
    QVERIFY(!csv->getCsvSeparator().isNull());
    QVERIFY(csv->getCsvFields().isEmpty());
    releaseTree(dictionary);
  }

  void copiedConfigSharesItsParts() {
    auto* config = new Config();
    config->getDataBase()->setName("census");
    {
      Config copy(*config);
      copy.getDataBase()->setName("renamed");
      copy.getOptions()->setCreateNoRanges(true);
      // The household is added through the copy but stays reachable from config's list after the
      // block, so it is not deleted here.
      auto* household = new ConfigEntities();
      household->addVariables("ROOMS");
      copy.addEntities(household);
    }
    QCOMPARE(config->getDataBase()->getName(), QString("renamed"));
    QVERIFY(config->getOptions()->getCreateNoRanges());
    // first() needs a non-empty list, which holds only because the copy added to the very list
    // that config uses.
    QCOMPARE(*config->getEntities()->first()->getVariables(), QStringList{"ROOMS"});
    releaseTree(config);
  }

  void copiedCsvSettingsOwnTheirFieldList() {
    MetadataDataSource original;
    original.addCsvFields("A");
    // The copy is taken when the list is {"A"}, so adding "B" gives {"A", "B"} there while the
    // original keeps one entry.
    MetadataDataSource copy(original);
    copy.addCsvFields("B");
    MetadataDataSource assigned;
    assigned = original;
    assigned.setCsvFields({"X"});
    QCOMPARE(original.getCsvFields(), QStringList{"A"});
    QCOMPARE(copy.getCsvFields(), (QStringList{"A", "B"}));
    // The local list is a value: appending "C" to it detaches it and leaves the original's size at
    // 1.
    QStringList read = original.getCsvFields();
    read.append("C");
    QCOMPARE(original.getCsvFields().size(), 1);
  }

  void copiedProjectSharesDataSourceAndLookups() {
    auto* dictionary = new Dictionary();
    {
      Dictionary copy(*dictionary);
      // The changes reach different depths (the data source, the lookup list and the root entity),
      // so each one shows that its own part is shared and not cloned.
      copy.getMetadataDictionary()->getDatasource()->setType("CSV");
      auto* lookup = new LookupDictionary();
      lookup->setSeparator(";");
      copy.getMetadataDictionary()->addLookUp(lookup);
      copy.getRoot()->setName("CENSUS");
    }
    QCOMPARE(dictionary->getMetadataDictionary()->getDatasource()->getType(), QString("CSV"));
    QCOMPARE(dictionary->getMetadataDictionary()->getLookUp()->first()->getSeparator(), QString(";"));
    QCOMPARE(dictionary->getRoot()->getName(), QString("CENSUS"));
    releaseTree(dictionary);
  }

  // Native separators are forward slashes here: the converting getters change nothing, and a path
  // written with backslashes is not touched either.
  void pathGettersKeepLinuxPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("slashes") << QString("/data/census/out");
    QTest::newRow("relative") << QString("out/db");
    QTest::newRow("backslashes") << QString("C:\\data\\out");
  }
  void pathGettersKeepLinuxPaths() {
    QFETCH(QString, path);
    auto* config = new Config();
    config->getDataBase()->setFolder(path);
    config->getDataBase()->setSourceFile(path);
    QCOMPARE(config->getDataBase()->getFolder(), path);
    QCOMPARE(config->getDataBase()->getSourceFile(), path);
    releaseTree(config);
    Datasource* source = new Datasource();
    source->setFile(path);
    QCOMPARE(source->getFile(), path);
    // This source hangs in no dictionary, so its parts are freed by hand. The nested settings go
    // first because they are reached through the source.
    delete source->getMetadataDataSource();
    delete source;
    auto* split = new ConfigToolsSplit();
    split->setFolder(path);
    QCOMPARE(split->getFolder(), path);
    releaseTree(split);
  }

  void splitEntitySetterReplacesWithoutFreeing() {
    auto* split = new ConfigToolsSplit();
    // Kept before the setter runs, because afterwards the split no longer leads to this entity.
    TVpEntity* previous = split->getEntitySampling();
    auto* person = new TVpEntity();
    person->setName("PERSON");
    split->setEntitySampling(person);
    QCOMPARE(split->getEntitySampling()->getName(), QString("PERSON"));
    // Writes to the replaced entity to show that the setter did not delete it. It then needs its
    // own release, while PERSON is now reached through the split and gets none.
    previous->setName("still alive");
    releaseTree(previous);
    releaseTree(split);
  }
};

VORX_GUI_TEST_MAIN(ConfigurationTest)
#include "model_configuration_test.moc"
