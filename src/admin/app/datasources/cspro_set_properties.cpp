/*
 * Builds the dock pages of a source whose fields are grouped by record type, on top of the shared
 * file properties. The Fields page gets a record type box whose combo drives both the value line
 * and the fields table. A choice there runs onComboItemSelected, which reads the importer's group
 * names from the provider and then refills the table for that type.
 */
#include "cspro_set_properties.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "fields_table.h"
#include "model/cspro_data_import.h"
#include "model/vp_data_provider.h"
#include "record_types.h"

namespace {

QLineEdit* numberLine(const QString& text, const QString& tip, const char* name, QWidget* parent) {
  auto* line = new QLineEdit(text, parent);
  line->setObjectName(name);
  line->setToolTip(tip);
  return line;
}

QLabel* rowLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

}  // namespace

CsProsetproperties::CsProsetproperties(const QString& kind, const QString& title, TVpDataProvider* provider)
    : SourceFileSetProperties(kind, title, provider, QT_TRANSLATE_NOOP("SourceFileSetProperties", "Dataset Dictionary File"),
                              QT_TRANSLATE_NOOP("SourceFileSetProperties", "Dictionary Files (*.dcf)")) {
  // Called here and not in the base constructor: while the base is being built, a virtual call
  // would not reach the buildFieldsTab and makeImporter of this class.
  buildTabs();
}

std::unique_ptr<TDataImport> CsProsetproperties::makeImporter() const { return std::make_unique<TCSProDataImport>(); }

void CsProsetproperties::buildFieldsTab() {
  // Must come first: the group box below takes fieldsPage_ as its parent.
  QVBoxLayout* page = makeFieldsPage();
  gbRecordTypes_ = new QGroupBox(tr("Record Types"), fieldsPage_);
  page->addWidget(gbRecordTypes_);

  auto* row = new QHBoxLayout();
  row->addWidget(rowLabel(tr("Position"), gbRecordTypes_));
  row->addWidget(numberLine(QString::number(dataProvider()->getRecordTypeStart()),
                            tr("Record type position in the input file"), "etPosition", gbRecordTypes_));
  row->addWidget(rowLabel(tr("Width"), gbRecordTypes_));
  row->addWidget(numberLine(QString::number(dataProvider()->getRecordTypeSize()), tr("Record type length"), "etWidth",
                            gbRecordTypes_));
  row->addWidget(rowLabel(tr("Value"), gbRecordTypes_));
  // Kept in a member, unlike the position and width lines, because its text follows the chosen
  // record type.
  etValue_ = numberLine("0", tr("Record type value for this record"), "etValue", gbRecordTypes_);
  row->addWidget(etValue_);

  cbRecordTypes_ = new QComboBox(gbRecordTypes_);
  cbRecordTypes_->setObjectName("cbRecordTypes");
  cbRecordTypes_->setToolTip(tr("Record types list"));
  // Filled before the connect below, so the index change that adding the first name causes does
  // not run the slot; the table is filled once, explicitly, at the end.
  cbRecordTypes_->addItems(recordTypeNames(dataProvider()->fields));
  if (cbRecordTypes_->count() == 0) gbRecordTypes_->hide();
  connect(cbRecordTypes_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CsProsetproperties::onComboItemSelected);
  auto* column = new QVBoxLayout(gbRecordTypes_);
  column->addLayout(row);
  column->addWidget(cbRecordTypes_);
  gbRecordTypes_->setFixedHeight(qMax(100, gbRecordTypes_->sizeHint().height()));

  fillFieldsTable(cbRecordTypes_->currentText());
  tabs()->addTab(fieldsPage_, tr("Fields"));
}

void CsProsetproperties::onComboItemSelected(int /*index*/) {
  const QString name = cbRecordTypes_->currentText();
  QStringList groups;
  // Without an importer the group list stays empty, and recordTypeValue gets only the name and the
  // text now shown.
  if (TDataImport* importer = dataProvider()->getImportData()) {
    for (int i = 0; i < importer->getGroupCount(); ++i) groups << importer->getGroupName(i);
  }
  etValue_->setText(recordTypeValue(groups, name, etValue_->text()));
  fillFieldsTable(name);
}
