// The bytes of the variable drag payload as each field model writes them, against reviewed files.

#include <QMimeData>
#include <QtTest/QtTest>
#include <memory>

#include "business/csv_properties_model.h"
#include "business/dataset_properties_fields_model.h"
#include "business/lookup_properties_model.h"
#include "business/variable_payload.h"
#include "command.h"
#include "gui_test_main.h"
#include "model/tvp_source_field.h"
#include "model/vp_lookup.h"
#include "models_fixture.h"
#include "scratch_dir.h"

using vortest::admin::sourceField;

namespace {

// Checks the exact bytes three models put into a variable drag. Before each test, init builds a
// fresh list of three fields, from a sparse one to one with most properties filled, and cleanup
// deletes them. A test picks cells, lets the model encode them and hands the mime data to
// compareWithGolden, which reads the stored file or, in update mode, rewrites it.
QString goldenPath(const QString& name) {
  return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/admin/business/" + name;
}

}  // namespace

class AdminModelsPayloadGoldenTest : public QObject {
  Q_OBJECT

 private:
  QList<TVpSourceField*> fields_;

  // QSKIP and QCOMPARE return from this helper alone, not from the calling slot, so the call stays
  // the last step of a test.
  void compareWithGolden(const QMimeData* data, const QString& name) {
    const QByteArray bytes = data->data(VariablePayload::mimeType());
    if (vortest::updatingGoldens()) {
      // The new bytes overwrite the stored file before the skip, so an update run compares
      // nothing.
      ScratchDir::writeTo(goldenPath(name).toStdString(), bytes.toStdString());
      QSKIP("golden rewritten");
    }
    QCOMPARE(bytes, QByteArray::fromStdString(vortest::readFile(goldenPath(name).toStdString())));
  }

 private slots:
  void init() {
    TVpSourceField* sex = sourceField("SEX", "PERSON", "INTEGER");
    sex->setDataProviderType("CSPRO");
    sex->label = "Sex of the person";
    sex->minimum = "1";
    sex->maximum = "2";
    sex->missing = "9";
    sex->notApplicable = "8";
    sex->start = 14;
    sex->length = 1;
    // Tabs separate the code and label pairs; the accented letter puts a non-ASCII character into
    // the input.
    sex->valueLabels = QString::fromUtf8("1 Male\t2 Female\t9 No sé");
    TVpSourceField* income = sourceField("INCOME", "PERSON", "REAL");
    income->setDataProviderType("CSPRO");
    income->maximum = "99999.5";
    income->decimals = 1;
    income->length = 7;
    fields_ = {sourceField("HOUSE", "HOUSE", "STRING"), sex, income};
  }
  void cleanup() {
    qDeleteAll(fields_);
    fields_.clear();
  }

  void csvFieldsCarryNameAndTag() {
    CsvPropertiesModel model(nullptr, &fields_);
    // Row 1 comes before row 0 with an invalid index between them, so the file also pins how order
    // and invalid entries are treated. The caller owns the returned mime data.
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0), QModelIndex(), model.index(0, 0)}));
    compareWithGolden(data.get(), "payload_csv.bin");
  }

  void datasetFieldsCarryEverything() {
    DatasetPropertiesFieldsModel model(nullptr, &fields_, "PERSON");
    // The second cell lies in column 2, so the selection is not limited to the first column.
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0), model.index(1, 2)}));
    compareWithGolden(data.get(), "payload_dataset.bin");
  }

  void lookupsCarryIdLabelAndLookupType() {
    TVpLookup provinces;
    provinces.setId("PROVNAMES");
    provinces.setLabel(QString::fromUtf8("Nombres de provincia"));
    TVpLookup sexes;
    sexes.setId("SEXES");
    sexes.setLabel("Sex labels");
    // The lookups live on the stack and the list holds plain pointers, so both must outlive the
    // model.
    QList<TVpLookup*> lookups{&provinces, &sexes};
    LookupPropertiesModel model(nullptr, &lookups);
    QCOMPARE(model.index(0, 0).data().toString(), QString("PROVNAMES-Nombres de provincia"));
    QVERIFY(!model.index(0, 1).data().isValid());
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0), QModelIndex(), model.index(0, 0)}));
    compareWithGolden(data.get(), "payload_lookup.bin");
  }
};

VORX_GUI_TEST_MAIN(AdminModelsPayloadGoldenTest)
#include "admin_models_payload_golden_test.moc"
