// Fields dragged from the data-source panels and dropped on the variables table: the payload the
// field models write, the variables the table builds from it and the codes it derives.

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest/QtTest>
#include <memory>

#include "business/csv_properties_model.h"
#include "business/dataset_properties_fields_model.h"
#include "business/lookup_properties_model.h"
#include "business/variable_diccionary_model.h"
#include "business/variable_payload.h"
#include "gui_test_main.h"
#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_source_field.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"
#include "model/vp_lookup.h"
#include "models_fixture.h"
#include "project_fixture.h"
#include "release_tree.h"

using vortest::admin::sourceField;
using vortest::gui::prompter;

namespace {

// The payload text the lookup list writes when `name` is dragged from it.
QString lookupText(const QString& name) {
  // The lookup and its list live on the stack and the model works on their addresses, so the text
  // must be read out of the payload before the function returns. value(0) yields an empty string
  // rather than failing if the payload holds no item.
  TVpLookup lookup;
  lookup.setId(name);
  lookup.setLabel("Names of " + name);
  QList<TVpLookup*> lookups{&lookup};
  LookupPropertiesModel model(nullptr, &lookups);
  const std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
  return VariablePayload::read(data.get()).value(0);
}

// Collects the upper bound of each range in stored order, so a test can compare ranges as a plain
// list; an empty list means the variable has no range at all.
QList<double> rangeMaxima(const TVpVariable* variable) {
  QList<double> maxima;
  for (const Range* range : *variable->getMetadataVariables()->getRange()) maxima.append(range->getRangeMax());
  return maxima;
}

}  // namespace

// Each test builds a variable table on an entity of a fresh tree, feeds it payloads from the field
// models or written by hand, and checks the variables that result. Objects made during a test are
// recorded in the members, and cleanup frees them after the test's local models are gone.
class AdminModelsDropTest : public QObject {
  Q_OBJECT

 private:
  vortest::admin::ModelTree tree_;
  // The models take the address of this list, not the fields themselves. The fixture owns the
  // fields, so a test has to store every field it creates here, or nothing deletes it.
  QList<TVpSourceField*> fields_;
  QList<TVpVariable*> loose_;

  // A variable built by the model but never handed to an entity.
  TVpVariable* keep(TVpVariable* variable) {
    // No entity holds such a variable, so releasing the province would not reach it; cleanup
    // releases the recorded ones separately.
    loose_.append(variable);
    return variable;
  }

 private slots:
  void init() {
    // Qt Test calls init and cleanup around every data row as well as every plain test, so no
    // variable dropped in one row is seen by the next.
    tree_ = vortest::admin::modelTree();
    prompter().reset();
  }
  void cleanup() {
    // An answer still queued means that a message box the test expected was never shown.
    QCOMPARE(prompter().answersLeft(), 0);
    vortest::admin::releaseTree(tree_.province);
    qDeleteAll(fields_);
    // qDeleteAll deletes the fields but leaves their pointers in the list, so it must be emptied
    // before the next test fills it.
    fields_.clear();
    for (TVpVariable* variable : loose_) vortest::admin::releaseTree(variable);
    loose_.clear();
  }

  // One row dragged over its three cells is added once, with everything the field said: its
  // record, its labels and its special codes; its place in the record and its bounds are the
  // source's own layout, no slice and no range.
  void aDraggedRowBecomesOneVariable() {
    TVpSourceField* income = sourceField("INCOME", "PERSONS", "INTEGER");
    income->setDataProviderType("CSPRO");
    income->label = "Monthly income";
    income->minimum = "0";
    income->maximum = "99";
    // The start must not reach the variable: its relative position is expected to be 0 below,
    // while the length of 2 does become its size.
    income->start = 12;
    income->length = 2;
    // Entries are code, blank, label, each closed by a tab. The tab at the end must not produce a
    // third, empty label, which is why two are expected later.
    income->valueLabels = "98 Refused\t99 Not stated\t";
    income->notApplicable = "98";
    income->missing = "99";
    // INCOME is placed second, so the drag from row 1 also shows that the payload follows the row
    // and does not just take the first field.
    fields_ = {sourceField("ID", "PERSONS", "STRING"), income};
    DatasetPropertiesFieldsModel fields(nullptr, &fields_, "*");
    QAbstractItemModelTester fieldTester(&fields, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three cells of one row plus an invalid index: the payload gets one item per valid cell,
    // three in all, and skips the invalid one. Reducing the three copies to one variable is
    // therefore the job of the drop, not of the drag.
    std::unique_ptr<QMimeData> payload(
        fields.mimeData({fields.index(1, 0), fields.index(1, 1), fields.index(1, 2), QModelIndex()}));
    QCOMPARE(VariablePayload::read(payload.get()).size(), 3);

    VariableDiccionaryModel variables(nullptr, tree_.person, tree_.province);
    QAbstractItemModelTester tester(&variables, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&variables, &QAbstractItemModel::rowsInserted);
    QVERIFY(variables.dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    // A single rowsInserted shows that the repeated items were dropped before insertion, not added
    // and then removed.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(variables.rowCount(), 3);
    QCOMPARE(tree_.person->getVariables()->size(), 3);
    TVpVariable* added = tree_.person->getVariables()->last();
    QCOMPARE(added->getName(), QString("INCOME"));
    QCOMPARE(added->getMetadataVariables()->getField(), QString("INCOME"));
    QCOMPARE(added->getLabel(), QString("Monthly income"));
    QCOMPARE(added->getVarType(), QString("INTEGER"));
    // The person already has two variables, so the next tag is 2 + 1 = 3.
    QCOMPARE(added->getTag(), 3);
    QCOMPARE(added->getMetadataVariables()->getRecord(), QString("PERSONS"));
    QCOMPARE(added->getFieldRelativePosition(), 0);
    QCOMPARE(added->getSize(), 2);
    QCOMPARE(added->getFieldSize(), 0);
    QCOMPARE(added->getNotappl(), 98.0);
    QCOMPARE(added->getMissing(), 99.0);
    // The field carries the bounds 0 and 99, yet they alone make no range.
    QCOMPARE(rangeMaxima(added), QList<double>{});
    QCOMPARE(added->getValueLabelElementList()->size(), 2);
    QCOMPARE(added->getValueLabelElementList()->at(1)->getLabel(), QString("Not stated"));
    // The same row dropped again adds nothing.
    QVERIFY(variables.dropMimeData(payload.get(), Qt::MoveAction, 0, -1, variables.index(0, 0)));
    // The repeated drop still returns true, so a duplicate is skipped quietly and is not a
    // refusal, whatever the action or target position.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(variables.rowCount(), 3);
  }

  void aDropDecidesPerItem() {
    // Sets up the refusal of the lookup further down; the two plain fields must still be accepted
    // by the same entity.
    tree_.dwelling->setSelectable(false);
    VariableDiccionaryModel variables(nullptr, tree_.dwelling, tree_.province);
    QSignalSpy inserted(&variables, &QAbstractItemModel::rowsInserted);
    fields_ = {sourceField("ROOMS", "", "INTEGER"), sourceField("WALLS", "", "STRING")};
    CsvPropertiesModel csv(nullptr, &fields_);
    std::unique_ptr<QMimeData> fromCsv(csv.mimeData({csv.index(0, 0), csv.index(1, 0)}));
    // Onto column 1: the whole drop is refused; a foreign format too; an ignored drop does nothing.
    QVERIFY(!variables.dropMimeData(fromCsv.get(), Qt::CopyAction, -1, 1, QModelIndex()));
    QMimeData text;
    text.setText("ROOMS");
    QVERIFY(!variables.dropMimeData(&text, Qt::CopyAction, -1, 0, QModelIndex()));
    QVERIFY(variables.dropMimeData(&text, Qt::IgnoreAction, -1, 5, QModelIndex()));
    // Covers all three drops above. The ignored one returned true despite column 5 and a foreign
    // format, so the action is checked before either of them.
    QCOMPARE(variables.rowCount(), 0);

    // A lookup onto an entity that cannot be selected is refused with its box; the rest goes on.
    QStringList texts = VariablePayload::read(fromCsv.get());
    // The lookup goes between ROOMS and WALLS, so WALLS arriving proves that the loop continues
    // after a refused item and does not stop there.
    texts.insert(1, lookupText("PROVNAMES"));
    QByteArray bytes;
    // The payload is a plain run of QStrings with no count in front. The stream version is pinned
    // so that the bytes do not vary with the Qt release in use.
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    for (const QString& item : texts) stream << item;
    QMimeData mixed;
    mixed.setData(VariablePayload::mimeType(), bytes);
    // The answer has to be queued before the drop, because the box is raised and answered inside
    // dropMimeData.
    prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("A lookup variable can only go to a selectable entity."));
      QVERIFY(prompt.title.isEmpty());
      QVERIFY(prompt.parent == nullptr);
    });
    QVERIFY(variables.dropMimeData(&mixed, Qt::CopyAction, 0, 0, QModelIndex()));
    // One signal per variable taken: ROOMS and WALLS give two, and the refused lookup gives none.
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(variables.index(0, 0).data().toString(), QString("ROOMS"));
    QCOMPARE(variables.index(1, 0).data().toString(), QString("WALLS"));
    // The fields of one drop share their tag; a CSV field says nothing else: no slice, no range,
    // no codes.
    TVpVariable* rooms = tree_.dwelling->getVariables()->at(0);
    // The entity was empty when the drop began, so the tag is 0 + 1 = 1, and WALLS gets the same
    // although ROOMS was already inserted by then.
    QCOMPARE(rooms->getTag(), 1);
    QCOMPARE(tree_.dwelling->getVariables()->at(1)->getTag(), 1);
    QCOMPARE(rooms->getVarType(), QString("INTEGER"));
    QCOMPARE(rooms->getFieldSize(), 0);
    QCOMPARE(rooms->getMissing(), 0.0);
    QCOMPARE(rooms->getNotappl(), 0.0);
    QVERIFY(rooms->getMetadataVariables()->getRecord().isEmpty());
    QCOMPARE(rangeMaxima(rooms), QList<double>{});
    QVERIFY(!rooms->getMetadataVariables()->getLookup());

    // The same lookup onto a selectable entity is taken.
    tree_.dwelling->setSelectable(true);
    QMimeData lookupOnly;
    QByteArray one;
    QDataStream oneStream(&one, QIODevice::WriteOnly);
    oneStream.setVersion(QDataStream::Qt_5_15);
    oneStream << lookupText("PROVNAMES");
    lookupOnly.setData(VariablePayload::mimeType(), one);
    // Row and column -1 are what Qt passes for a drop that hits no particular cell; the column
    // check must let this through just as it does column 0.
    QVERIFY(variables.dropMimeData(&lookupOnly, Qt::CopyAction, -1, -1, QModelIndex()));
    QCOMPARE(inserted.count(), 3);
    TVpVariable* lookup = tree_.dwelling->getVariables()->at(2);
    QVERIFY(lookup->getMetadataVariables()->getLookup());
    QCOMPARE(lookup->getVarType(), QString("STRING"));
    QCOMPARE(lookup->getSize(), 64);
    QCOMPARE(lookup->getFieldSize(), 0);
    QCOMPARE(lookup->getMissing(), 0.0);
    QCOMPARE(lookup->getNotappl(), 0.0);
    QVERIFY(lookup->getMetadataVariables()->getRange()->isEmpty());
    // Two variables are already there, so this separate drop gets 2 + 1 = 3. Tag 2 stays unused
    // because ROOMS and WALLS share tag 1.
    QCOMPARE(lookup->getTag(), 3);
    QCOMPARE(variables.index(2, 0).data(Qt::DecorationRole).isValid(), true);
    QCOMPARE(variables.iconPath(lookup), QString(":/icons/res/icons/48px-Project-save.png"));
  }

  void payloadObjectsBecomeVariables_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("missing");
    QTest::addColumn<double>("notApplicable");
    QTest::addColumn<QList<double>>("maxima");
    QTest::addColumn<int>("labels");
    const QString labels3 =
        R"("categoria": [{"codigoCategoria": "1", "nombreCategoria": "a"}, {"codigoCategoria": "2"},
                          {"codigoCategoria": "0", "nombreCategoria": "c"}])";
    // The second category has no name; the test uses this row to check that its label comes out
    // empty instead of the entry being left out.
    const QString labels2 =
        R"("categoria": [{"codigoCategoria": "1", "nombreCategoria": "a"}, {"codigoCategoria": "2"}])";
    // Bounds make a range only where the source declares one; codes come from its special values.
    QTest::newRow("maximum 99, no declared range") << R"({"fieldRangeMax": "99", "getFieldType": "INTEGER"})"
                                                   << "INTEGER" << 0.0 << 0.0 << QList<double>{} << 0;
    // With fieldRange true the bounds 1 and 5 become one range, of which the maximum 5 is
    // compared. No type is given, so the variable falls back to INTEGER.
    QTest::newRow("declared range 1 to 5")
        << R"({"fieldRange": true, "fieldRangeMin": "1", "fieldRangeMax": "5"})"
        << "INTEGER" << 0.0 << 0.0 << QList<double>{5} << 0;
    // Three labels, one with code 0, must leave both special codes at 0: they are not worked out
    // from the categories.
    QTest::newRow("labels make no codes") << "{" + labels3 + R"(, "fieldRangeMax": "0"})"
                                          << "INTEGER" << 0.0 << 0.0 << QList<double>{} << 3;
    // A maximum that is not a number does no harm here, as no range is declared.
    QTest::newRow("labels 1 2") << "{" + labels2 + R"(, "fieldRangeMax": "n/a"})"
                                << "INTEGER" << 0.0 << 0.0 << QList<double>{} << 2;
    // The expected values follow the column order, missing first: 9 comes from fieldMissing and 8
    // from fieldNotApp.
    QTest::newRow("special codes 8 and 9") << R"({"fieldNotApp": "8", "fieldMissing": "9"})"
                                           << "INTEGER" << 9.0 << 8.0 << QList<double>{} << 0;
    QTest::newRow("negative special codes")
        << R"({"fieldNotApp": "-1", "fieldMissing": "-2", "getFieldType": "REAL"})"
        << "REAL" << -2.0 << -1.0 << QList<double>{} << 0;
    // Empty and blank texts both end as 0, the same value as when the key is absent.
    QTest::newRow("blank special codes") << R"({"fieldNotApp": "", "fieldMissing": " "})"
                                         << "INTEGER" << 0.0 << 0.0 << QList<double>{} << 0;
    // The STRING type overrides even a declared range, and the code X is not converted.
    QTest::newRow("string keeps no range or codes")
        << R"({"fieldRange": true, "fieldRangeMax": "5", "fieldNotApp": "X", "getFieldType": "STRING"})"
        << "STRING" << 0.0 << 0.0 << QList<double>{} << 0;
    // A lone object in place of an array counts as a list of one category.
    QTest::newRow("one category object") << R"({"categoria": {"codigoCategoria": "4"}})"
                                         << "INTEGER" << 0.0 << 0.0 << QList<double>{} << 1;
    // Valid JSON that is not an object still yields a variable, with nothing but the defaults.
    QTest::newRow("not an object") << "[1, 2]"
                                   << "INTEGER" << 0.0 << 0.0 << QList<double>{} << 0;
  }
  void payloadObjectsBecomeVariables() {
    QFETCH(QString, json);
    QFETCH(QString, type);
    QFETCH(double, missing);
    QFETCH(double, notApplicable);
    QFETCH(QList<double>, maxima);
    QFETCH(int, labels);
    VariableDiccionaryModel variables(nullptr, tree_.person, tree_.province);
    // loadJsonDrop hands back a variable without adding it to the person, so it must be kept for
    // cleanup.
    TVpVariable* variable = keep(variables.loadJsonDrop(json));
    QCOMPARE(variable->getVarType(), type);
    QCOMPARE(variable->getMissing(), missing);
    QCOMPARE(variable->getNotappl(), notApplicable);
    QCOMPARE(rangeMaxima(variable), maxima);
    QCOMPARE(variable->getValueLabelElementList()->size(), labels);
    if (labels == 2) QVERIFY(variable->getValueLabelElementList()->at(1)->getLabel().isEmpty());
  }

  // Tags run with the place in the whole list, as wide as its size, whatever the record filter.
  void tagsCountTheWholeList() {
    // Fields 7 to 21 belong to PERSON, which makes 21 - 7 + 1 = 15 rows under that filter; the
    // other 105 are HOUSE.
    for (int i = 1; i <= 120; ++i)
      fields_.append(sourceField(QString("F%1").arg(i), i >= 7 && i < 22 ? "PERSON" : "HOUSE", "INTEGER"));
    DatasetPropertiesFieldsModel persons(nullptr, &fields_, "PERSON");
    QAbstractItemModelTester tester(&persons, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(persons.rowCount(), 15);
    // The first visible row is the seventh field of the whole list, and 120 has three digits, so 7
    // is shown as 007.
    QCOMPARE(persons.index(0, 2).data().toString(), QString("007"));
    QCOMPARE(persons.index(14, 2).data().toString(), QString("021"));
    // The record filter is case-sensitive: person matches none of the PERSON fields.
    QCOMPARE(DatasetPropertiesFieldsModel(nullptr, &fields_, "person").rowCount(), 0);
    QCOMPARE(DatasetPropertiesFieldsModel(nullptr, &fields_, "*").rowCount(), 120);
    // A null field list is allowed and gives an empty model.
    QCOMPARE(DatasetPropertiesFieldsModel(nullptr, nullptr, "*").rowCount(), 0);
    // The field holds the bare number; the zero padding exists only in the displayed text.
    QCOMPARE(fields_.at(119)->tag, 120);
    QCOMPARE(persons.headerData(2, Qt::Horizontal).toString(), QString("Tag"));
    QVERIFY(!persons.headerData(2, Qt::Vertical).isValid());
    // Nine entries need one digit, so the last tag shows as 9 without padding. The shorter list
    // borrows the pointers, and the fields stay owned by the fixture.
    QList<TVpSourceField*> nine(fields_.mid(0, 9));
    QCOMPARE(DatasetPropertiesFieldsModel(nullptr, &nine, "*").index(8, 2).data().toString(), QString("9"));
  }

  void categoriesSplitAtTabsAndTheFirstBlank_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pairs");  // code|label
    QTest::newRow("two entries") << "1 Male\t2 Female" << QStringList{"1|Male", "2|Female"};
    QTest::newRow("label with blanks") << "9 Not stated" << QStringList{"9|Not stated"};
    QTest::newRow("code alone") << "9" << QStringList{"9|"};
    // The split is at the first blank even when it is the first character: the code becomes empty
    // and the rest, 5 Five, is the label.
    QTest::newRow("leading blank") << " 5 Five" << QStringList{"|5 Five"};
    QTest::newRow("trailing tab") << "1 Yes\t" << QStringList{"1|Yes"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void categoriesSplitAtTabsAndTheFirstBlank() {
    QFETCH(QString, text);
    QFETCH(QStringList, pairs);
    fields_ = {sourceField("Q1", "", "INTEGER")};
    fields_.first()->valueLabels = text;
    DatasetPropertiesFieldsModel model(nullptr, &fields_, "*");
    QStringList got;
    // The categories come back as JSON objects with the same two keys that loadJsonDrop reads from
    // a payload, so both sides have to change together.
    for (const QJsonValue& value : model.laodDataCategories(fields_.first())) {
      const QJsonObject object = value.toObject();
      got.append(object.value("codigoCategoria").toString() + "|" + object.value("nombreCategoria").toString());
    }
    QCOMPARE(got, pairs);
  }

  void fieldModelsAreDragSources() {
    fields_ = {sourceField("A", "", "REAL")};
    CsvPropertiesModel csv(nullptr, &fields_);
    DatasetPropertiesFieldsModel dataset(nullptr, &fields_, "*");
    QAbstractItemModelTester tester(&csv, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (QAbstractItemModel* model : QList<QAbstractItemModel*>{&csv, &dataset}) {
      QCOMPARE(model->mimeTypes(), QStringList{"application/vnd.text.list"});
      QCOMPARE(model->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
      QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsDragEnabled));
      // The invalid index stands for the area outside the rows: it accepts drops but offers
      // nothing to drag.
      QCOMPARE(model->flags(QModelIndex()), Qt::ItemIsDropEnabled);
      QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
      // setData reports success and emits dataChanged once, but the displayed name remains A, so
      // neither the return value nor the signal means that the field was changed.
      QVERIFY(model->setData(model->index(0, 0), "B"));
      QCOMPARE(changed.count(), 1);
      QCOMPARE(model->index(0, 0).data().toString(), QString("A"));
      QVERIFY(model->index(0, 0).data(Qt::DecorationRole).isValid());
      QVERIFY(!model->index(0, 0).data(Qt::ToolTipRole).isValid());
    }
    // No valid index: an empty payload.
    std::unique_ptr<QMimeData> nothing(dataset.mimeData({QModelIndex()}));
    // The format is present even though its data is empty, so a target recognises the payload and
    // finds no items in it.
    QVERIFY(nothing->hasFormat(VariablePayload::mimeType()));
    QVERIFY(nothing->data(VariablePayload::mimeType()).isEmpty());
  }
};

// The moc output has to be included here because the Q_OBJECT class is defined in a .cpp file, and
// it must come after the class.
VORX_GUI_TEST_MAIN(AdminModelsDropTest)
#include "admin_models_drop_test.moc"
