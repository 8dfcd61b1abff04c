// The dictionary toolbox: engine tree to records, write-back, searches and listings.
#include <QtTest/QtTest>
#include <memory>

#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using namespace vortest::gui;

namespace {

QString dataFile(const QString& relative) { return QStringLiteral(VOR_TEST_DATA_DIR "/") + relative; }

// The engine has to be set up before a dictionary is read. Keep the returned pointer for the whole
// test: the raw entity pointers that the tests take from root() belong to the dictionary.
std::shared_ptr<TVorDictionary> readEngine(const QString& path) {
  ensureEngine();
  return vor::readDictionary(path.toStdString(), nullptr, true);
}

// One line per entity and per variable, depth-first, with every field the loader fills.
QStringList dumpRecords(const TVpEntity* entity) {
  // Writes the entity, then its variables, then calls itself for each child, so a parent comes
  // before its children. arg() fills the lowest placeholder numbers still open; the calls below
  // must therefore stay in the order of the numbers.
  QStringList lines;
  lines << QString("E %1 alias=%2 label=%3 level=%4 total=%5 parent=%6 sel=%7 virt=%8 code=%9 lab=%10 "
                   "weight=%11 doc=%12 file=%13 path=%14")
               .arg(entity->getName(), entity->getAlias(), entity->getLabel())
               .arg(entity->getLevel())
               .arg(entity->getTotalCount())
               .arg(entity->getParent())
               .arg(entity->getSelectable())
               .arg(entity->getIsVirtual())
               .arg(entity->getRefCode(), entity->getRefLabel(), entity->getWeightVariable(),
                    entity->getDocumentation(), entity->getFileName(), entity->getPath());
  for (const TVpVariable* v : *entity->getVariables()) {
    QStringList labels;
    for (const ValueLabelElement* e : *v->getValueLabelElementList()) labels << e->getCode() + "=" + e->getLabel();
    // The owner field prints "self" when the variable points back to the entity whose list it is
    // in. The entity name is stored separately, so both are shown.
    lines << QString("  V %1 %2 alias=%3 label=%4 group=%5 size=%6 tag=%7 na=%8 miss=%9 level=%10 ent=%11 "
                     "owner=%12 path=%13 doc=%14 labels=[%15]")
                 .arg(v->getFullName(), v->getType(), v->getAlias(), v->getLabel(), v->getGroup())
                 .arg(v->getSize())
                 .arg(v->getTag())
                 .arg(v->getNotappl())
                 .arg(v->getMissing())
                 .arg(v->getLevel())
                 .arg(v->getEntityName(), v->getEntity() == entity ? "self" : "other", v->getPath(),
                      v->getDocumentation(), labels.join(";"));
  }
  for (const TVpEntity* child : *entity->getChildren()) lines << dumpRecords(child);
  return lines;
}

// The members of the selection tree's unit that the area walk fills.
struct RecordingUnit {
  QString code;
  TVorEntity* child = nullptr;
  int level = 0;
  QString codeEntity;
  DictionaryUtil::Area area;
  QList<DictionaryUtil::Area> childAreas;
  // Starts with an entry that belongs to no dictionary, so the test can tell a replaced list from
  // one that was merely added to.
  DictionaryUtil::AreaInfo info{{"stale", 1}};

  // recorrido is called with this type, which is local to this file, so it has to be a template
  // that relies on these names and signatures. A change in the members it calls must be matched
  // here.
  QString getCode() const { return code; }
  void setCode(const QString& value) { code = value; }
  void setChild(TVorEntity* value) { child = value; }
  void setLevel(int value) { level = value; }
  void setCodeEntity(const QString& value) { codeEntity = value; }
  void setArea(const DictionaryUtil::Area& value) { area = value; }
  void setChildAreas(const QList<DictionaryUtil::Area>& value) { childAreas = value; }
  QList<DictionaryUtil::Area> getChildAreas() const { return childAreas; }
  void setInfoProperties(const DictionaryUtil::AreaInfo& value) { info = value; }
};

// The pairs are joined in the order in which they are stored, so the expected texts check the
// order as well as the counts.
QString infoText(const DictionaryUtil::AreaInfo& info) {
  QStringList parts;
  for (const auto& [name, count] : info) parts << QString("%1 %2").arg(name).arg(count);
  return parts.join(", ");
}

}  // namespace

class DictionaryUtilTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }

  // The expected lines have the form that dumpRecords writes. In all three dictionaries an entity
  // below the root is selectable when it has a code variable and not otherwise, and a STRING
  // variable has its length as size where the other types have -1.
  void loadsTheRecordsOfADictionary_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected");
    // The total is 1 for the root and 0 for the entities below it. The category 3000000000 does
    // not fit a signed 32-bit number and has to come through unchanged. Categories of the REAL
    // variable INCOME are written with six decimals, as 1.500000.
    QTest::newRow("census.json") << dataFile("dict/census.json") << QStringList{
        "E CENSUS alias= label=Census level=1 total=1 parent= sel=1 virt=0 code= lab= weight= doc= file= path=<dir>",
        "E PROVINCE alias= label=Province level=2 total=0 parent=CENSUS sel=1 virt=0 code=PROV lab=PROVNAME weight= doc= file= path=<dir>",
        "  V PROVINCE.PROV STRING alias= label=Province code group= size=2 tag=1 na=0 miss=0 level=2 ent=PROVINCE owner=self path= doc= labels=[]",
        "  V PROVINCE.PROVNAME STRING alias= label=Province name group= size=30 tag=0 na=0 miss=0 level=2 ent=PROVINCE owner=self path= doc= labels=[]",
        "E HOUSEHOLD alias=HH label=Household level=3 total=0 parent=PROVINCE sel=1 virt=0 code=HHNUM lab= weight=HOUSEHOLD.WEIGHT doc=One dwelling unit. file= path=<dir>",
        "  V HOUSEHOLD.HHNUM STRING alias=HOUSENUM label=Household number group= size=4 tag=0 na=0 miss=0 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[]",
        "  V HOUSEHOLD.WEIGHT REAL alias= label=Household weight group= size=-1 tag=0 na=0 miss=-1 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[]",
        "  V HOUSEHOLD.OWNER BOOLEAN alias= label=Owns the dwelling group= size=-1 tag=0 na=0 miss=0 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[0=No;1=Yes]",
        "  V HOUSEHOLD.DWELLID INTEGER alias= label=Dwelling register id group=ids size=-1 tag=0 na=0 miss=0 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[3000000000=Unregistered;7=Seven]",
        "E HHINCOME alias= label=Household income level=4 total=0 parent=HOUSEHOLD sel=0 virt=1 code= lab= weight= doc= file= path=<dir>",
        "  V HHINCOME.INCOME REAL alias= label=Monthly income group= size=-1 tag=0 na=-2 miss=-1 level=4 ent=HHINCOME owner=self path= doc= labels=[1.500000=One and a half;-1.000000=Unknown]",
        "E PERSON alias= label=Person level=4 total=0 parent=HOUSEHOLD sel=0 virt=0 code= lab= weight= doc= file= path=<dir>",
        "  V PERSON.AGE INTEGER alias=EDAD label=Age in years group= size=-1 tag=7 na=998 miss=999 level=4 ent=PERSON owner=self path= doc= labels=[0=Less than one year;999=Not stated]",
        "  V PERSON.SEX INTEGER alias= label=Sex group= size=-1 tag=0 na=0 miss=0 level=4 ent=PERSON owner=self path= doc= labels=[1=Male;2=Female]",
        "  V PERSON.SCHOOL BOOLEAN alias= label=Attends school group= size=-1 tag=0 na=0 miss=0 level=4 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.NAME STRING alias= label=First name group= size=20 tag=0 na=0 miss=0 level=4 ent=PERSON owner=self path=name.col doc=As written. labels=[]"};
    // The weight is given with its entity in front, as PERSON.FACTOR, while the code is the bare
    // name CODE.
    QTest::newRow("small.json") << dataFile("workbench/dictionary/small.json") << QStringList{
        "E SURVEY alias= label= level=1 total=1 parent= sel=1 virt=0 code= lab= weight= doc= file= path=<dir>",
        "E PERSON alias= label=Person level=2 total=0 parent=SURVEY sel=1 virt=0 code=CODE lab= weight=PERSON.FACTOR doc= file= path=<dir>",
        "  V PERSON.SCORE REAL alias= label=Score group= size=-1 tag=0 na=-3 miss=9 level=2 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.FACTOR REAL alias= label=Weight group= size=-1 tag=0 na=0 miss=3 level=2 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.CODE INTEGER alias= label=Code group= size=-1 tag=0 na=0 miss=0 level=2 ent=PERSON owner=self path= doc= labels=[]"};
    // Here the totals are real counts: 3, 4 and 5 for PROVINCE, HOUSEHOLD and PERSON. The path is
    // the folder plus the file name. DWELLING is virtual and has no file, so it keeps the bare
    // folder, and its total of 4 equals that of its parent HOUSEHOLD.
    QTest::newRow("census.vxdb") << guiFixtureFolder() + "/census.vxdb" << QStringList{
        "E CENSUS alias= label= level=1 total=1 parent= sel=1 virt=0 code= lab= weight= doc= file=census001.vbfx path=<dir>/census001.vbfx",
        "E PROVINCE alias= label= level=2 total=3 parent=CENSUS sel=1 virt=0 code=PROV lab=PNAME weight= doc= file=census002.vbfx path=<dir>/census002.vbfx",
        "  V PROVINCE.PROV STRING alias= label= group= size=2 tag=0 na=0 miss=0 level=2 ent=PROVINCE owner=self path= doc= labels=[]",
        "  V PROVINCE.PNAME STRING alias= label= group= size=10 tag=0 na=0 miss=0 level=2 ent=PROVINCE owner=self path= doc= labels=[]",
        "  V PROVINCE.PAREA REAL alias= label= group= size=-1 tag=0 na=0 miss=0 level=2 ent=PROVINCE owner=self path= doc= labels=[]",
        "E HOUSEHOLD alias= label= level=3 total=4 parent=PROVINCE sel=1 virt=0 code=HHNO lab= weight= doc= file=census003.vbfx path=<dir>/census003.vbfx",
        "  V HOUSEHOLD.HHNO STRING alias= label= group= size=1 tag=0 na=0 miss=0 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[]",
        "  V HOUSEHOLD.ROOMS INTEGER alias= label= group= size=-1 tag=0 na=98 miss=99 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[]",
        "  V HOUSEHOLD.OWNER BOOLEAN alias= label= group= size=-1 tag=0 na=0 miss=0 level=3 ent=HOUSEHOLD owner=self path= doc= labels=[]",
        "E DWELLING alias= label= level=4 total=4 parent=HOUSEHOLD sel=0 virt=1 code= lab= weight= doc= file= path=<dir>",
        "  V DWELLING.WALLS STRING alias= label= group= size=10 tag=0 na=0 miss=0 level=4 ent=DWELLING owner=self path= doc= labels=[]",
        "  V DWELLING.FLOORS INTEGER alias= label= group= size=-1 tag=0 na=0 miss=0 level=4 ent=DWELLING owner=self path= doc= labels=[]",
        "E PERSON alias= label= level=4 total=5 parent=HOUSEHOLD sel=1 virt=0 code=PNUM lab= weight= doc= file=census004.vbfx path=<dir>/census004.vbfx",
        "  V PERSON.PNUM STRING alias= label= group= size=2 tag=0 na=0 miss=0 level=4 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.AGE INTEGER alias= label= group= size=-1 tag=0 na=998 miss=999 level=4 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.INCOME REAL alias= label= group= size=-1 tag=0 na=-2 miss=-1 level=4 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.NAME STRING alias= label= group= size=20 tag=0 na=0 miss=0 level=4 ent=PERSON owner=self path= doc= labels=[]",
        "  V PERSON.WORKER BOOLEAN alias= label= group= size=-1 tag=0 na=0 miss=0 level=4 ent=PERSON owner=self path= doc= labels=[]"};
  }
  void loadsTheRecordsOfADictionary() {
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    auto dictionary = readEngine(path);
    TVpEntity root;
    DictionaryUtil util;
    // The last argument is the level of the root; each step down adds one, so PERSON in
    // census.json gets 4. The call fills the record it is given and returns the same pointer.
    QCOMPARE(util.loadTreeViewNewStructure(dictionary->root().get(), &root, path, 1), &root);
    QStringList lines = dumpRecords(&root);
    // The absolute folder differs between machines, so it is replaced before the comparison.
    lines.replaceInStrings(QFileInfo(path).absolutePath(), "<dir>");
    // QCOMPARE reports just the first line that differs; the whole dump makes the rest visible.
    if (lines != expected) qWarning().noquote() << "\n" + lines.join("\n");
    QCOMPARE(lines, expected);
  }

  void writesRecordsBackIntoTheEngine() {
    const QString path = dataFile("dict/census.json");
    auto dictionary = readEngine(path);
    TVorEntity* engineRoot = dictionary->root().get();
    DictionaryUtil util;
    TVpEntity before;
    util.loadTreeViewNewStructure(engineRoot, &before, path, 1);
    // First round: writing back unchanged records must not alter their content in the engine tree,
    // which is loaded again into a second set of records for the comparison.
    QCOMPARE(util.updateEngineEntities(engineRoot, &before), engineRoot);
    TVpEntity unchanged;
    util.loadTreeViewNewStructure(engineRoot, &unchanged, path, 1);
    // The engine receives categories in the text order of their values.
    QStringList expected = dumpRecords(&before);
    // As text "-" sorts before "1", so -1.000000 moves ahead of 1.500000. The other lists are in
    // text order already; 3000000000 stands before 7 because "3" is less than "7".
    expected.replaceInStrings("[1.500000=One and a half;-1.000000=Unknown]", "[-1.000000=Unknown;1.500000=One and a half]");
    QCOMPARE(dumpRecords(&unchanged), expected);

    TVpEntity* household = util.findEntityByName("HOUSEHOLD", &before);
    household->setLabel("Dwelling unit");
    household->setAlias("HOG");
    household->setDocumentation("Line one\nline two");
    TVpVariable* sex = util.findEntityByName("PERSON", &before)->getVariables()->at(1);
    // The list holds plain pointers. The labels are deleted and the list is emptied at once, or it
    // would keep pointers to freed objects.
    qDeleteAll(*sex->getValueLabelElementList());
    sex->getValueLabelElementList()->clear();
    // The code 2 comes twice. The engine list checked below is "1=Yes" and "2=No": the first label
    // given for a code wins and "Never" is dropped.
    for (const auto& [code, label] : QList<QPair<QString, QString>>{{"2", "No"}, {"1", "Yes"}, {"2", "Never"}})
      sex->addValueLabelElement(new ValueLabelElement(code, label));
    TVpVariable* owner = household->getVariables()->at(2);
    qDeleteAll(*owner->getValueLabelElementList());
    owner->getValueLabelElementList()->clear();
    // 9 and 10 are in number order but not in text order, so the engine has to answer with 10
    // first.
    owner->addValueLabelElement(new ValueLabelElement("9", "Nine"));
    owner->addValueLabelElement(new ValueLabelElement("10", "Ten"));
    // The engine still knows this variable as SEX. The write-back must therefore find it by
    // something other than the new name, and the check below reads it at the same position.
    sex->setName("GENDER");
    sex->setAlias("SEXO");
    sex->setGroup("demo");
    sex->setTag(4);
    util.updateEngineEntities(engineRoot, &before);

    TVorEntity* engineHousehold = util.getEngineEntityByName("HOUSEHOLD", engineRoot);
    QCOMPARE(QString::fromStdString(engineHousehold->label()), QString("Dwelling unit"));
    QCOMPARE(QString::fromStdString(engineHousehold->alias()), QString("HOG"));
    // The engine keeps documentation as stored: line breaks in the "#\#n" escape.
    QCOMPARE(QString::fromStdString(engineHousehold->documentation()), QString("Line one#\\#nline two"));
    const auto labelsOf = [](TVorVariable* variable) {
      QStringList labels;
      for (const TVorVariableValueLabelData* label : variable->valueLabels())
        labels << QString::fromStdString(label->value + "=" + label->label);
      return labels;
    };
    TVorVariable* engineSex = util.getEngineEntityByName("PERSON", engineRoot)->variables()[1];
    QCOMPARE(QString::fromStdString(engineSex->name()), QString("GENDER"));
    QCOMPARE(QString::fromStdString(engineSex->alias()), QString("SEXO"));
    QCOMPARE(QString::fromStdString(engineSex->group()), QString("demo"));
    QCOMPARE(engineSex->tag(), 4);
    QCOMPARE(labelsOf(engineSex), (QStringList{"1=Yes", "2=No"}));
    QCOMPARE(labelsOf(engineHousehold->variables()[2]), (QStringList{"10=Ten", "9=Nine"}));
  }

  void copiesTheVariablesOfAnEntityForTheTable() {
    const QString path = dataFile("dict/census.json");
    auto dictionary = readEngine(path);
    DictionaryUtil util;
    TVpEntity root;
    util.loadTreeViewNewStructure(dictionary->root().get(), &root, path, 1);
    TVpEntity* person = util.findEntityByName("PERSON", &root);
    person->getVariables()->at(0)->addRange(new VariableRange(0, 120));
    // The smart pointer frees the list but not the variables in it; the qDeleteAll at the end does
    // that.
    std::unique_ptr<QList<TVpVariable*>> copies(util.getVariablesByEntity(person, path));
    QCOMPARE(copies->size(), 4);
    TVpVariable* age = copies->at(0);
    QCOMPARE(age->getFullName(), QString("PERSON.AGE"));
    QCOMPARE(age->getEntity(), person);
    QCOMPARE(age->getLevel(), 4);
    QCOMPARE(age->getNotappl(), 998);
    QCOMPARE(age->getMissing(), 999);
    QCOMPARE(age->getRangeList(), person->getVariables()->at(0)->getRangeList());
    // The copy has the full path, folder plus name.col, whereas the record keeps the bare file
    // name.
    QCOMPARE(copies->at(3)->getPath(), QFileInfo(path).absolutePath() + "/name.col");
    // The labels of these copies are objects of their own, so an edit in a copy leaves the record
    // as it was.
    age->getValueLabelElementList()->at(1)->setLabel("Changed in the copy");
    QCOMPARE(person->getVariables()->at(0)->getValueLabelElementList()->at(1)->getLabel(), QString("Not stated"));

    // The copy constructor behaves differently: it shares the label objects, so the change to
    // "Men" shows in the original too. A copy that is to be edited by itself has to come from
    // getVariablesByEntity.
    TVpVariable shared(*person->getVariables()->at(1));
    shared.getValueLabelElementList()->at(0)->setLabel("Men");
    QCOMPARE(person->getVariables()->at(1)->getValueLabelElementList()->at(0)->getLabel(), QString("Men"));
    // A copied entity shares its list of variables by pointer, so adding to one adds to both.
    TVpEntity entityCopy(*person);
    QCOMPARE(entityCopy.getVariables(), person->getVariables());
    QCOMPARE(entityCopy.toString(), std::string("PERSON"));
    qDeleteAll(*copies);
  }

  // The folder of the dictionary comes first and the stored name is added. A leading "./" goes
  // away and backslashes become slashes, while ".." is kept and not resolved. An empty name gives
  // the folder itself, without a slash at the end.
  void dataFilePaths_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "person.dat" << "/data/dict/person.dat";
    QTest::newRow("dot slash") << "./person.dat" << "/data/dict/person.dat";
    QTest::newRow("dot backslash") << ".\\person.dat" << "/data/dict/person.dat";
    QTest::newRow("up backslash") << "..\\data\\person.dat" << "/data/dict/../data/person.dat";
    QTest::newRow("empty") << "" << "/data/dict";
  }
  void dataFilePaths() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(DictionaryUtil::dataFilePath("/data/dict/census.dicx", stored), expected);
  }

  void searchesTheRecordTree() {
    const QString path = dataFile("dict/census.json");
    auto dictionary = readEngine(path);
    DictionaryUtil util;
    TVpEntity root;
    util.loadTreeViewNewStructure(dictionary->root().get(), &root, path, 1);
    const auto names = [](const QList<TVpEntity*>& list) {
      QStringList out;
      for (const TVpEntity* e : list) out << e->getName();
      return out;
    };
    QCOMPARE(util.findEntityByName("PERSON", &root)->getName(), QString("PERSON"));
    // The search is strict about case, and a null tree gives nullptr rather than a crash.
    QVERIFY(util.findEntityByName("person", &root) == nullptr);
    QVERIFY(util.findEntityByName("PERSON", nullptr) == nullptr);
    QCOMPARE(util.getEntitiesDictionaryForName(&root, "HHINCOME")->getName(), QString("HHINCOME"));
    // An unknown name does not give nullptr here. The result is PERSON, the last entity of the
    // depth-first walk, so a caller must compare the name before relying on it.
    QCOMPARE(util.getEntitiesDictionaryForName(&root, "NOWHERE")->getName(), QString("PERSON"));
    QList<TVpEntity*> list;
    // Parents come from the nearest up to the root, without the entity itself. The list is emptied
    // before each further search, so that the names of one do not mix with the next.
    QCOMPARE(names(*util.getParentList(&root, util.findEntityByName("PERSON", &root), &list)),
             (QStringList{"HOUSEHOLD", "PROVINCE", "CENSUS"}));
    list.clear();
    QCOMPARE(names(*util.getStructEntitiesDictionary(util.findEntityByName("HOUSEHOLD", &root), &list)),
             (QStringList{"HOUSEHOLD", "HHINCOME", "PERSON"}));
    list.clear();
    // Lists the selectable entities; HHINCOME and PERSON are not selectable in this dictionary.
    QCOMPARE(names(*util.getChildEntitiesChecked(&root, &list)), (QStringList{"CENSUS", "PROVINCE", "HOUSEHOLD"}));
    QCOMPARE(util.getNamesEntitiesDictionary(util.findEntityByName("HOUSEHOLD", &root), {"X"}),
             (QStringList{"X", "HOUSEHOLD", "HHINCOME", "PERSON"}));
    // PROV is a string of 2 characters. The first variable of PERSON is the integer AGE with size
    // -1, which is answered as 0; an entity without variables, like the root, also gives 0.
    QCOMPARE(util.getFirstVariableSize(util.findEntityByName("PROVINCE", &root)), 2);
    QCOMPARE(util.getFirstVariableSize(util.findEntityByName("PERSON", &root)), 0);
    QCOMPARE(util.getFirstVariableSize(&root), 0);
  }

  void listsVariablesOnceByTrimmedName() {
    TVpEntity root;
    root.setName("A");
    auto* child = new TVpEntity();
    child->setName("B");
    root.getChildren()->append(child);
    // Five variables, but two distinct names once blanks are trimmed. "AGE " of the root comes
    // first and wins over AGE of the child, SEX wins over " SEX", and the empty name is left out.
    for (const auto& [entity, name] : QList<QPair<TVpEntity*, QString>>{
             {&root, "AGE "}, {&root, ""}, {child, "AGE"}, {child, "SEX"}, {child, " SEX"}}) {
      auto* variable = new TVpVariable();
      variable->setName(name);
      entity->getVariables()->append(variable);
    }
    // A null pointer in the list must be passed over.
    root.getVariables()->append(nullptr);
    QList<TVpVariable*> list;
    DictionaryUtil util;
    util.getNamesVariablesDictionary(&root, &list);
    QCOMPARE(list.size(), 2);
    // The addresses tell which of the variables with equal names was kept.
    QCOMPARE(list[0], root.getVariables()->at(0));
    QCOMPARE(list[1], child->getVariables()->at(1));
  }

  void searchesTheEngineTree() {
    auto dictionary = readEngine(dataFile("dict/census.json"));
    TVorEntity* root = dictionary->root().get();
    DictionaryUtil util;
    QCOMPARE(QString::fromStdString(util.getEngineEntityByName("HOUSEHOLD", root)->name()), QString("HOUSEHOLD"));
    // As in the record tree, an unknown name ends at the last entity of the walk.
    QCOMPARE(QString::fromStdString(util.getEngineEntityByName("NOWHERE", root)->name()), QString("PERSON"));
    QCOMPARE(util.getNamesEngineEntities(util.getEngineEntityByName("HOUSEHOLD", root), {"X"}),
             (QStringList{"X", "HOUSEHOLD", "HHINCOME", "PERSON"}));
    QStringList descendants{"first"};
    // The names are added behind "first". The starting entity is left out, and true asks for lower
    // case.
    util.getNamesEngineDescendants(root, descendants, true);
    QCOMPARE(descendants, (QStringList{"first", "province", "household", "hhincome", "person"}));
    descendants.clear();
    util.getNamesEngineDescendants(util.getEngineEntityByName("HOUSEHOLD", root), descendants, false);
    QCOMPARE(descendants, (QStringList{"HHINCOME", "PERSON"}));
    // The entity is found whatever the case of the name given; the flag sets the case of the
    // variable names returned.
    QCOMPARE(util.getVariableNamesOfEntity(root, "person", true), (QStringList{"age", "sex", "school", "name"}));
    QCOMPARE(util.getVariableNamesOfEntity(root, "Province", false), (QStringList{"PROV", "PROVNAME"}));
  }

  void mergesAreaInformation() {
    // The two PERSON counts add up to 5 + 3 = 8, at the place where PERSON first appears.
    QCOMPARE(infoText(DictionaryUtil::getElementsList({{"PERSON", 5}, {"HOUSEHOLD", 2}, {"PERSON", 3}})),
             QString("PERSON 8, HOUSEHOLD 2"));
    QCOMPARE(infoText(DictionaryUtil::getElementsList({})), QString());
  }

  // The code joins the codes of the levels: province 11 and household 2 make 112, as PROV is 2
  // characters wide and HHNO 1. Over the three provinces the households add up to 3 + 1 + 0 = 4
  // and the persons to 3 + 2 + 0 = 5, the totals of those entities.
  void countsTheRecordsBelowAnArea_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("province 11") << "PROVINCE" << "11" << "HOUSEHOLD 3, PERSON 3";
    QTest::newRow("province 12") << "PROVINCE" << "12" << "HOUSEHOLD 1, PERSON 2";
    // Entities without records are listed with 0, not left out.
    QTest::newRow("province 13 without households") << "PROVINCE" << "13" << "HOUSEHOLD 0, PERSON 0";
    QTest::newRow("household 2 of province 11") << "HOUSEHOLD" << "112" << "PERSON 0";
    QTest::newRow("household 1 of province 11") << "HOUSEHOLD" << "111" << "PERSON 2";
  }
  void countsTheRecordsBelowAnArea() {
    QFETCH(QString, entity);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    auto dictionary = readEngine(guiFixtureFolder() + "/census.vxdb");
    DictionaryUtil util;
    QCOMPARE(infoText(util.getInfoTreeEntity(util.getEngineEntityByName(entity, dictionary->root().get()), code)),
             expected);
    QVERIFY(prompter().prompts().isEmpty());
  }

  void walksTheAreasOfTheDatabase() {
    auto dictionary = readEngine(guiFixtureFolder() + "/census.vxdb");
    TVorEntity* root = dictionary->root().get();
    DictionaryUtil util;
    RecordingUnit unit;
    // A code left from earlier use has to be emptied, as the root has no code of its own.
    unit.code = "old";
    QCOMPARE(util.recorrido(root, &unit), &unit);
    // These are the totals of the entities below the root; the virtual DWELLING is not listed.
    QCOMPARE(infoText(unit.info), QString("PROVINCE 3, HOUSEHOLD 4, PERSON 5"));
    QCOMPARE(unit.code, QString());
    QCOMPARE(unit.child, root);
    QCOMPARE(unit.level, 1);
    QCOMPARE(unit.codeEntity, QString("PROVINCE"));
    // The area of the root pairs an empty code with the name of the entity.
    QCOMPARE(unit.area, DictionaryUtil::Area("", "CENSUS"));
    QCOMPARE(unit.childAreas.size(), 3);
    // The areas one level down are the three provinces. The third has the code 13 and no
    // households, and is listed all the same.
    QCOMPARE(unit.childAreas[2].first, QString("13"));
    QVERIFY(prompter().prompts().isEmpty());
  }

  void anEntityThatCannotBeChosenAnswersEmpty() {
    const QString path = guiFixtureFolder() + "/legacy/census.dicx";
    auto dictionary = readEngine(path);
    TVorEntity* root = dictionary->root().get();
    DictionaryUtil util;
    prompter().answer(QMessageBox::Ok);
    // The result is empty, without zero counts. A selectable area without records, such as
    // province 13 above, lists its entities with 0 instead, so the two cases can be told apart.
    QCOMPARE(util.getInfoTreeEntity(util.getEngineEntityByName("BLOCK", root), "111"), DictionaryUtil::AreaInfo());
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, QString("Entity 'BLOCK' not selectable"));
  }
};

VORX_GUI_TEST_MAIN(DictionaryUtilTest)
#include "dictionary_util_test.moc"
