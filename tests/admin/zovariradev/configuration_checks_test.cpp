// The dictionary against a creation configuration in both directions.
#include <QtTest/QtTest>

#include <memory>

#include "dictionary_util.h"
#include "gui_test_main.h"
#include "model/config.h"
#include "model/config_entities.h"
#include "model/tvp_entity.h"
#include "release_tree.h"

using namespace vortest::gui;
using vortest::admin::releaseTree;

namespace {

// Children are appended in argument order as raw pointers, so that order fixes the walk, and the
// whole tree has to be released once, from its root.
TVpEntity* entity(const QString& name, QList<TVpEntity*> children = {}) {
  auto* e = new TVpEntity();
  e->setName(name);
  for (TVpEntity* child : children) e->getChildren()->append(child);
  return e;
}

// CENSUS > (PROVINCE > HOUSEHOLD > PERSON, DEATH)
TVpEntity* census() {
  return entity("CENSUS", {entity("PROVINCE", {entity("HOUSEHOLD", {entity("PERSON")})}), entity("DEATH")});
}

QStringList names(const QList<TVpEntity*>& entities) {
  QStringList out;
  for (const TVpEntity* e : entities) out << e->getName();
  return out;
}

QStringList names(const QList<ConfigEntities*>& entities) {
  QStringList out;
  for (const ConfigEntities* e : entities) out << e->getName();
  return out;
}

}  // namespace

class ConfigurationChecksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // An answer still queued here means that an expected box never appeared. The check runs after
  // each data row, and init() empties the prompter before the next one.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void bothDirections_data() {
    QTest::addColumn<QStringList>("configured");
    QTest::addColumn<QStringList>("unknownToTheDictionary");
    QTest::addColumn<QStringList>("unknownToTheConfiguration");
    // The names run in the reverse of the tree's order, so a match cannot depend on position.
    QTest::newRow("the same entities") << QStringList{"DEATH", "PERSON", "HOUSEHOLD", "PROVINCE", "CENSUS"}
                                       << QStringList{} << QStringList{};
    QTest::newRow("no entities") << QStringList{} << QStringList{}
                                 << QStringList{"CENSUS", "PROVINCE", "HOUSEHOLD", "PERSON", "DEATH"};
    // Names compare exactly, so one spelling difference is reported twice: "Province" is unknown
    // to the dictionary and "PROVINCE" to the configuration.
    QTest::newRow("case differs") << QStringList{"CENSUS", "Province", "HOUSEHOLD", "PERSON", "DEATH"}
                                  << QStringList{"Province"} << QStringList{"PROVINCE"};
    // The second CENSUS is no error, while the empty name is reported like an unknown one. The
    // first result follows the configuration's order, the second the tree's pre-order.
    QTest::newRow("extra and repeated") << QStringList{"BLOCK", "CENSUS", "CENSUS", "DEATH", "", "PERSON"}
                                        << QStringList{"BLOCK", ""} << QStringList{"PROVINCE", "HOUSEHOLD"};
  }
  void bothDirections() {
    QFETCH(QStringList, configured);
    QFETCH(QStringList, unknownToTheDictionary);
    QFETCH(QStringList, unknownToTheConfiguration);
    TVpEntity* root = census();
    auto* config = new Config();
    for (const QString& name : configured) {
      auto* entry = new ConfigEntities();
      entry->setName(name);
      config->getEntities()->append(entry);
    }
    DictionaryUtil util;
    // The caller owns the returned list but not its entries: they are the configuration's own
    // pointers, as the containment check below confirms, and releaseTree(config) covers them.
    std::unique_ptr<QList<ConfigEntities*>> missing(util.validateConfigDictionary(root, config));
    QVERIFY(missing != nullptr);
    QCOMPARE(names(*missing), unknownToTheDictionary);
    for (ConfigEntities* entry : *missing) QVERIFY(config->getEntities()->contains(entry));
    // The list is seeded with the root to show that the call appends and keeps what it finds.
    // mid(1) skips the seed, so with no configured entities CENSUS is still expected once more
    // after it.
    QList<TVpEntity*> list{root};
    QCOMPARE(util.validateDictionaryConfig(root, config, &list), &list);
    QCOMPARE(names(list.mid(1)), unknownToTheConfiguration);
    QCOMPARE(prompter().prompts().size(), 0);
    releaseTree(config);
    releaseTree(root);
  }
};

VORX_GUI_TEST_MAIN(ConfigurationChecksTest)
#include "configuration_checks_test.moc"
