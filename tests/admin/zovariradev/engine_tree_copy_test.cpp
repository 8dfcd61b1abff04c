// The copy of an engine dictionary into the administration tree: from the engine's own reading of
// the census fixtures, and from test entities for the forms stored file names take.
#include <QtTest/QtTest>

#include <climits>
#include <memory>

#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/tvp_entity.h"
#include "release_tree.h"
#include "test_entity.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

using namespace vortest::gui;
using vortest::admin::releaseTree;

namespace {

// One line per entity and per variable, in pre-order, with every field the copy fills.
QStringList dump(const TVpEntity* entity) {
  QStringList lines;
  // Each arg() fills the lowest-numbered marker still left, so the chain has to follow the
  // numbering: the first call takes %1 to %3, the level takes %4, and so on. A new field means
  // renumbering the markers after it.
  lines << QString("E %1 alias=%2 label=%3 level=%4 records=%5 parent=%6 sel=%7 virt=%8 code=%9 lab=%10 "
                   "weight=%11 doc=%12 path=%13")
               .arg(entity->getName(), entity->getAlias(), entity->getLabel())
               .arg(entity->getLevel())
               .arg(entity->getNrElements())
               .arg(entity->parent())
               .arg(entity->getSelectable())
               .arg(entity->getIsvirtual())
               .arg(entity->getRefCode(), entity->getRefLabel(), entity->getWeightVariable(),
                    entity->getDocumentationEntity(), entity->getPath());
  // An entity's variables come before its children, and their lines start with two blanks, so a
  // line belongs to the nearest entity line above it.
  for (const TVpVariable* v : *entity->getVariables()) {
    QStringList labels;
    // Labels keep their list order and are joined as value=label with semicolons, for example
    // 0=No;1=Yes.
    for (const ValueLabelElement* e : *v->getValueLabelElementList()) labels << e->getValue() + "=" + e->getLabel();
    lines << QString("  V %1 %2 alias=%3 label=%4 group=%5 size=%6 tag=%7 na=%8 miss=%9 level=%10 entity=%11 "
                     "path=%12 doc=%13 labels=[%14]")
                 .arg(v->getFullName(), v->getVarType(), v->getAlias(), v->getLabel(), v->getGroup())
                 .arg(v->getSize())
                 .arg(v->getTag())
                 .arg(v->getNotappl())
                 .arg(v->getMissing())
                 .arg(v->getLevel())
                 .arg(v->getEntity(), v->getPath(), v->getDocumentation(), labels.join(";"));
  }
  // The recursion appends the child's whole block, so siblings follow one another only after the
  // full depth of the first.
  for (const TVpEntity* child : *entity->getChildren()) lines << dump(child);
  return lines;
}

}  // namespace

class EngineTreeCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void copiesTheWholeTreeWithLevelsFromTheGivenOne_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    // Adjacent literals join into one string, so a list element ends at a comma and not at the end
    // of a source line; a lost comma would merge two entries. Label values depend on the type: the
    // integer 3000000000 is beyond a 32-bit int, a real such as 1.500000 has six decimals, and
    // booleans are 0 and 1. The variable path name.col comes out without a folder, while every
    // entity path carries one.
    QTest::newRow("census.json") << QStringLiteral(VOR_TEST_DATA_DIR "/dict/census.json") << QStringList{
      "E CENSUS alias= label=Census level=3 records=1 parent= sel=1 virt=0 code= lab= weight= doc= path=<dir>",
      "E PROVINCE alias= label=Province level=4 records=0 parent=CENSUS sel=1 virt=0 code=PROV lab=PROVNAME "
      "weight= doc= path=<dir>",
      "  V PROVINCE.PROV STRING alias= label=Province code group= size=2 tag=1 na=0 miss=0 level=4 "
      "entity=PROVINCE path= doc= labels=[]",
      "  V PROVINCE.PROVNAME STRING alias= label=Province name group= size=30 tag=0 na=0 miss=0 level=4 "
      "entity=PROVINCE path= doc= labels=[]",
      "E HOUSEHOLD alias=HH label=Household level=5 records=0 parent=PROVINCE sel=1 virt=0 code=HHNUM lab= "
      "weight=WEIGHT doc=One dwelling unit. path=<dir>",
      "  V HOUSEHOLD.HHNUM STRING alias=HOUSENUM label=Household number group= size=4 tag=0 na=0 miss=0 level=5 "
      "entity=HOUSEHOLD path= doc= labels=[]",
      "  V HOUSEHOLD.WEIGHT REAL alias= label=Household weight group= size=-1 tag=0 na=0 miss=-1.5 level=5 "
      "entity=HOUSEHOLD path= doc= labels=[]",
      "  V HOUSEHOLD.OWNER BOOLEAN alias= label=Owns the dwelling group= size=-1 tag=0 na=0 miss=0 level=5 "
      "entity=HOUSEHOLD path= doc= labels=[0=No;1=Yes]",
      "  V HOUSEHOLD.DWELLID INTEGER alias= label=Dwelling register id group=ids size=-1 tag=0 na=0 miss=0 "
      "level=5 entity=HOUSEHOLD path= doc= labels=[3000000000=Unregistered;7=Seven]",
      "E HHINCOME alias= label=Household income level=6 records=0 parent=HOUSEHOLD sel=0 virt=1 code= lab= "
      "weight= doc= path=<dir>",
      "  V HHINCOME.INCOME REAL alias= label=Monthly income group= size=-1 tag=0 na=-2 miss=-1 level=6 "
      "entity=HHINCOME path= doc= labels=[1.500000=One and a half;-1.000000=Unknown]",
      "E PERSON alias= label=Person level=6 records=0 parent=HOUSEHOLD sel=0 virt=0 code= lab= weight= doc= "
      "path=<dir>",
      "  V PERSON.AGE INTEGER alias=EDAD label=Age in years group= size=-1 tag=7 na=998 miss=999 level=6 "
      "entity=PERSON path= doc= labels=[0=Less than one year;999=Not stated]",
      "  V PERSON.SEX INTEGER alias= label=Sex group= size=-1 tag=0 na=0 miss=0 level=6 entity=PERSON path= "
      "doc= labels=[1=Male;2=Female]",
      "  V PERSON.SCHOOL BOOLEAN alias= label=Attends school group= size=-1 tag=0 na=0 miss=0 level=6 "
      "entity=PERSON path= doc= labels=[]",
      "  V PERSON.NAME STRING alias= label=First name group= size=20 tag=0 na=0 miss=0 level=6 entity=PERSON "
      "path=name.col doc=As written. labels=[]",
    };
    // This dictionary gives no labels, but it has record counts and a data file for each entity
    // except DWELLING, which is virtual and gets the bare folder. DWELLING and PERSON are both
    // children of HOUSEHOLD, so they share level 6.
    QTest::newRow("census.vxdb") << guiFixtureFolder() + "/census.vxdb" << QStringList{
        "E CENSUS alias= label= level=3 records=1 parent= sel=1 virt=0 code= lab= weight= doc= "
        "path=<dir>/census001.vbfx",
        "E PROVINCE alias= label= level=4 records=3 parent=CENSUS sel=1 virt=0 code=PROV lab=PNAME weight= "
        "doc= path=<dir>/census002.vbfx",
        "  V PROVINCE.PROV STRING alias= label= group= size=2 tag=0 na=0 miss=0 level=4 entity=PROVINCE "
        "path= doc= labels=[]",
        "  V PROVINCE.PNAME STRING alias= label= group= size=10 tag=0 na=0 miss=0 level=4 entity=PROVINCE "
        "path= doc= labels=[]",
        "  V PROVINCE.PAREA REAL alias= label= group= size=-1 tag=0 na=0 miss=0 level=4 entity=PROVINCE "
        "path= doc= labels=[]",
        "E HOUSEHOLD alias= label= level=5 records=4 parent=PROVINCE sel=1 virt=0 code=HHNO lab= weight= "
        "doc= path=<dir>/census003.vbfx",
        "  V HOUSEHOLD.HHNO STRING alias= label= group= size=1 tag=0 na=0 miss=0 level=5 entity=HOUSEHOLD "
        "path= doc= labels=[]",
        "  V HOUSEHOLD.ROOMS INTEGER alias= label= group= size=-1 tag=0 na=98 miss=99 level=5 "
        "entity=HOUSEHOLD path= doc= labels=[]",
        "  V HOUSEHOLD.OWNER BOOLEAN alias= label= group= size=-1 tag=0 na=0 miss=0 level=5 entity=HOUSEHOLD "
        "path= doc= labels=[]",
        "E DWELLING alias= label= level=6 records=4 parent=HOUSEHOLD sel=0 virt=1 code= lab= weight= doc= "
        "path=<dir>",
        "  V DWELLING.WALLS STRING alias= label= group= size=10 tag=0 na=0 miss=0 level=6 entity=DWELLING "
        "path= doc= labels=[]",
        "  V DWELLING.FLOORS INTEGER alias= label= group= size=-1 tag=0 na=0 miss=0 level=6 entity=DWELLING "
        "path= doc= labels=[]",
        "E PERSON alias= label= level=6 records=5 parent=HOUSEHOLD sel=1 virt=0 code=PNUM lab= weight= doc= "
        "path=<dir>/census004.vbfx",
        "  V PERSON.PNUM STRING alias= label= group= size=2 tag=0 na=0 miss=0 level=6 entity=PERSON path= "
        "doc= labels=[]",
        "  V PERSON.AGE INTEGER alias= label= group= size=-1 tag=0 na=998 miss=999 level=6 entity=PERSON "
        "path= doc= labels=[]",
        "  V PERSON.INCOME REAL alias= label= group= size=-1 tag=0 na=-2 miss=-1 level=6 entity=PERSON path= "
        "doc= labels=[]",
        "  V PERSON.NAME STRING alias= label= group= size=20 tag=0 na=0 miss=0 level=6 entity=PERSON path= "
        "doc= labels=[]",
        "  V PERSON.WORKER BOOLEAN alias= label= group= size=-1 tag=0 na=0 miss=0 level=6 entity=PERSON "
        "path= doc= labels=[]",
    };
  }
  void copiesTheWholeTreeWithLevelsFromTheGivenOne() {
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    // The engine has to be up before the dictionary is read.
    ensureEngine();
    // The shared pointer has to live until the copy is done, because the copy receives only a raw
    // pointer to the engine's root.
    const std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
    auto* root = new TVpEntity();
    DictionaryUtil util;
    // The root is filled in place and returned. The last argument is the level of the root itself,
    // and each generation adds one: CENSUS 3, PROVINCE 4, HOUSEHOLD 5, PERSON 6.
    QCOMPARE(util.loadTreeViewNewStructure(dictionary->root().get(), root, path, 3), root);
    QStringList lines = dump(root);
    // Replacing the dictionary's folder makes the expected lines independent of where the fixtures
    // lie. Only the folder goes, so /census001.vbfx remains visible after <dir>.
    lines.replaceInStrings(QFileInfo(path).absolutePath(), "<dir>");
    // A failed list comparison reports only the first difference, so the full dump is printed
    // beforehand, in a form that can be held against the expected lines.
    if (lines != expected) qWarning().noquote() << "\n" + lines.join("\n");
    QCOMPARE(lines, expected);
    releaseTree(root);
  }

  // Names stored on Windows, relative to the dictionary's folder, or absolute; counts beyond the
  // model's int are held at its largest value.
  void entityPathsAndCountsFromStoredForms() {
    // All the test entities share this vector through a pointer, so it is declared before them and
    // outlives them. The copy is expected to leave it empty.
    std::vector<std::string> questions;
    vortest::admin::TestEntity root("ROOT", true, 1, &questions);
    // The backslashes have to become slashes and the leading dot has to go: with the dictionary in
    // /base/dicts the result is /base/dicts/data/root.vbfx.
    root.setFileName(".\\data\\root.vbfx");
    const struct {
      const char* name;
      std::string fileName;
      // The count is 64 bits wide here because 3000000000 exceeds INT_MAX, 2147483647. A plain
      // 32-bit conversion would wrap to -1294967296 instead of stopping at the limit.
      std::int64_t count;
      // A relative name is joined to the folder of the dictionary file, an absolute one stays as
      // it is, and an empty one gives the folder alone, without a trailing slash.
      QString path;
      int records;
    } cases[] = {
        {"DOTTED", "./people.vbfx", 7, "/base/dicts/people.vbfx", 7},
        {"PLAIN", "sub/plain.vbfx", 0, "/base/dicts/sub/plain.vbfx", 0},
        {"ABSOLUTE", "/elsewhere/abs.vbfx", 2, "/elsewhere/abs.vbfx", 2},
        {"NONE", "", 3000000000LL, "/base/dicts", INT_MAX},
    };
    // The children are added in the order of the table, and the copy keeps that order, so index i
    // below names the same entity in both.
    for (const auto& c : cases) {
      auto* child = root.add(new vortest::admin::TestEntity(c.name, false, c.count, &questions));
      child->setFileName(c.fileName);
    }
    auto* copy = new TVpEntity();
    DictionaryUtil util;
    // The test never creates /base/dicts; the path serves only to supply the base folder. The root
    // gets level 1, hence the 2 expected for each child.
    util.loadTreeViewNewStructure(&root, copy, "/base/dicts/census.vxdb", 1);
    QCOMPARE(copy->getPath(), QString("/base/dicts/data/root.vbfx"));
    // The size is checked first because a failed QCOMPARE leaves the function, which keeps at(i)
    // below within range.
    QCOMPARE(copy->getChildren()->size(), 4);
    for (int i = 0; i < 4; ++i) {
      const TVpEntity* child = copy->getChildren()->at(i);
      QCOMPARE(child->getName(), QString(cases[i].name));
      QCOMPARE(child->getPath(), cases[i].path);
      QCOMPARE(child->getNrElements(), cases[i].records);
      QCOMPARE(child->parent(), QString("ROOT"));
      QCOMPARE(child->getLevel(), 2);
    }
    QVERIFY(questions.empty());
    releaseTree(copy);
  }
};

VORX_GUI_TEST_MAIN(EngineTreeCopyTest)
#include "engine_tree_copy_test.moc"
