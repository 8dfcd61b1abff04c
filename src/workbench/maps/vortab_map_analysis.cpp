/*
 * Leads the user from a group to a field, to classes and to a finished mapping. Choosing a group
 * fills the field list, choosing a field loads its values into values_, and classifying passes
 * their limits to the classification panel. Ok then combines the panel's ranges with the values
 * into mappingData_ and emits processed with a record of the choices. A change of group or field
 * empties the ranges table, because its classes were made for other values. restoreSelection runs
 * the same chain without the user, so the steps must keep working in this order.
 */
#include "vortab_map_analysis.h"

#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "area_list_program.h"
#include "classification.h"
#include "classification_model.h"
#include "feature_analysis.h"
#include "feature_table.h"
#include "forms/util_forms.h"
#include "map_field_values.h"
#include "maps_logging.h"
#include "output_result.h"
#include "result_analysis.h"
#include "shape_source.h"
#include "util_maps.h"
#include "vortab_map_config.h"

namespace {

// Stored as the item data of the group list and emitted as the type of processed. Read the data,
// not the row, to learn the group: without a configured entity the result sits in row 1 but its
// data is still 2.
enum Group { LayerAttributes = 0, ConfiguredEntity = 1, ResultInView = 2 };

}  // namespace

VortabMapAnalysis::VortabMapAnalysis(VortabMapConfig* configuration, FeatureTable* layerTable,
                                     const ShapeSource* attributeTable, std::shared_ptr<OutputResult> result,
                                     QWidget* parent)
    : QDialog(parent),
      layerTable_(layerTable),
      attributeTable_(attributeTable),
      configuration_(configuration),
      result_(std::move(result)) {
  buildForm();
  cbGroup_->addItem(QIcon(), QString(), LayerAttributes);
  if (configuration_ != nullptr && !configuration_->entityName().isEmpty())
    cbGroup_->addItem(QIcon(), QString(), ConfiguredEntity);
  if (result_) cbGroup_->addItem(QIcon(), QString::fromStdString(result_->getTitle()), ResultInView);
  // Adding to an empty combo box selects its first entry, so the selection is cleared again, and
  // this happens before the connections below so that no field is loaded during construction.
  cbGroup_->setCurrentIndex(-1);
  connect(cbGroup_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &VortabMapAnalysis::on_groupIndexChanged);
  connect(cbField_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &VortabMapAnalysis::on_fieldIndexChanged);
  connect(classification_, &Classification::classify, this, &VortabMapAnalysis::on_classifyPressed);
  // Comes last because it fills in the texts of the entries that were added empty above.
  retranslate();
}

void VortabMapAnalysis::retranslate() {
  setWindowTitle(tr("Vortab Analysis"));
  // The box and the labels are found by the object names buildForm gives them, so a name must be
  // changed in both places.
  findChild<QGroupBox*>(QStringLiteral("grFields"))->setTitle(tr("Fields"));
  findChild<QLabel*>(QStringLiteral("lbGroup"))->setText(tr("Group:"));
  findChild<QLabel*>(QStringLiteral("lbField"))->setText(tr("Field:"));
  // The result in view is named by its own title, which no language changes.
  for (int i = 0; i < cbGroup_->count(); ++i) {
    const int group = cbGroup_->itemData(i).toInt();
    if (group == LayerAttributes) cbGroup_->setItemText(i, tr("Layer attributes"));
    if (group == ConfiguredEntity) cbGroup_->setItemText(i, tr("Configured Entity"));
  }
}

void VortabMapAnalysis::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Defined here, where ResultAnalysis is a complete type, as the unique_ptr member needs for its
// deletion.
VortabMapAnalysis::~VortabMapAnalysis() = default;

void VortabMapAnalysis::buildForm() {
  if (objectName().isEmpty()) setObjectName("VortabMapAnalysis");
  resize(454, 495);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setMinimumSize(450, 100);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("verticalLayout_3");
  const QMargins margins = layout->contentsMargins();
  layout->setContentsMargins(11, margins.top(), 11, margins.bottom());
  auto* fields = new QGroupBox(this);
  fields->setObjectName("grFields");
  auto* rows = new QVBoxLayout(fields);
  rows->setObjectName("verticalLayout");
  // Adds one row of label and combo box to the group box and returns the combo. The label stays
  // empty until retranslate finds it by its object name.
  const auto addRow = [&](const char* rowName, int spacing, const char* labelName, const char* comboName) {
    auto* row = new QHBoxLayout;
    row->setObjectName(rowName);
    row->setSpacing(spacing);
    auto* label = new QLabel(fields);
    label->setObjectName(labelName);
    row->addWidget(label);
    auto* combo = new QComboBox(fields);
    combo->setObjectName(comboName);
    row->addWidget(combo, 1);
    rows->addLayout(row);
    return combo;
  };
  cbGroup_ = addRow("horizontalLayout", 15, "lbGroup", "cbGroup");
  cbField_ = addRow("horizontalLayout_2", 24, "lbField", "cbField");
  layout->addWidget(fields);
  classification_ = new Classification(this);
  classification_->setObjectName("wClassification");
  layout->addWidget(classification_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
  buttons->setObjectName("buttonBox");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Copies only the panel settings; the group and field are chosen separately by restoreSelection.
// The model is not owned, and a null one leaves the panel as it is.
void VortabMapAnalysis::setAnalysisModel(VortabMapAnalysisModel* model) {
  restoredModel_ = model;
  if (model == nullptr) return;
  classification_->setMethodIndex(model->methodIndex());
  classification_->setPaletteIndex(model->paletteIndex());
  classification_->setClassCount(model->classCount());
  classification_->setNoDataColor(model->noDataColor());
}

QList<MappingAreaEntry> VortabMapAnalysis::areaEntries() const {
  return mappingData_ ? mappingData_->areaEntries() : QList<MappingAreaEntry>();
}

// The configuration's table takes precedence over the one given to the constructor, which serves
// only when there is no configuration.
FeatureTable* VortabMapAnalysis::layerTable() const {
  return configuration_ != nullptr ? configuration_->layerTable() : layerTable_;
}

// QDialog would reject on Escape; ignoring the key here keeps the dialog and its choices open.
void VortabMapAnalysis::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool VortabMapAnalysis::hasClasses() const {
  const std::shared_ptr<ClassificationModel> model = classification_->model();
  return model && model->table()->rowCount() > 0;
}

// The dialog closes first and maps afterwards. Without classes Ok just closes it: no mapping is
// built and processed is not emitted.
void VortabMapAnalysis::accept() {
  QDialog::accept();
  if (hasClasses()) applyMapping();
}

// The field slot is disconnected while the old list is cleared, since clearing changes the index
// to -1 and would load a field that is gone. It must be connected again before the new entries go
// in: inserting into the empty combo box selects the first entry, and that signal is what loads
// its values.
void VortabMapAnalysis::on_groupIndexChanged(int index) {
  disconnect(cbField_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
             &VortabMapAnalysis::on_fieldIndexChanged);
  const QStringList list = fieldsForGroup(index);
  connect(cbField_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &VortabMapAnalysis::on_fieldIndexChanged);
  cbField_->insertItems(0, list);
  classification_->rangesTable()->setRowCount(0);
}

QStringList VortabMapAnalysis::fieldsForGroup(int index) {
  cbField_->clear();
  if (index < 0) return {};
  switch (cbGroup_->itemData(index).toInt()) {
    case LayerAttributes: {
      // A configuration dialog that is not displayed is built just for its list of the numeric
      // fields, already formatted as entries.
      const VortabMapConfig layer(layerTable_, attributeTable_);
      return layer.numericFieldEntries();
    }
    case ConfiguredEntity:
      // Kept as a member because loadEntityField later asks this same object for the variable at
      // the chosen row; the list must therefore stay in the order numericVariableItems gives.
      variables_ = std::make_unique<ResultAnalysis>(configuration_->entityName());
      return variables_->numericVariableItems();
    default:
      // A result needs the configuration too, since resultFields compares its entity with the
      // configured one.
      return configuration_ != nullptr ? resultFields() : QStringList();
  }
}

// Offers fields only when the result is about the configured entity, compared without regard to
// case. The first dimension name is dropped and then each "Total": the names A, B, C, Total leave
// B and C.
QStringList VortabMapAnalysis::resultFields() const {
  if (!result_) return {};
  if (QString::fromStdString(result_->getEntityName()).toUpper() != configuration_->entityName().toUpper()) return {};
  QStringList list = ResultAnalysis::toStringList(result_->getDimensionNames());
  if (!list.isEmpty()) list.removeFirst();
  list.removeAll(QStringLiteral("Total"));
  return list;
}

// Only the entity branch uses the row; the other two go by the text of the current entry. All
// three replace values_, so the ranges table is emptied afterwards.
void VortabMapAnalysis::on_fieldIndexChanged(int index) {
  const int group = cbGroup_->currentData().toInt();
  qCDebug(lcWorkbenchMaps) << "Analysis group" << group;
  if (group == LayerAttributes)
    loadLayerField();
  else if (group == ConfiguredEntity)
    loadEntityField(index);
  else
    valuesFromResult(result_, {cbField_->currentText()}, ResultInView);
  classification_->rangesTable()->setRowCount(0);
}

void VortabMapAnalysis::loadLayerField() {
  values_.reset();
  if (layerTable_ == nullptr || attributeTable_ == nullptr) return;
  // Entries look like "POP (REAL) 9"; the part before the first bracket, trimmed, is the column
  // name "POP".
  const QString name = cbField_->currentText().section('(', 0, 0).trimmed();
  const std::vector<std::string> fieldNames = attributeTable_->fieldNames();
  if (UtilMaps::isRealField(*attributeTable_, fieldNames, name)) {
    values_ = std::make_shared<MapFieldValues>(layerTable_->realColumn(name));
    values_->setLabels(layerTable_->keyedColumn(name));
    values_->setIsReal(true);
    values_->setDecimals(UtilMaps::fieldDecimals(*attributeTable_, fieldNames, name));
  } else {
    values_ = std::make_shared<MapFieldValues>(layerTable_->integerColumn(name));
    values_->setLabels(layerTable_->keyedColumn(name));
  }
  values_->setName(name);
}

// The old values go first, so a failure at any step leaves none. The text in failure comes from
// whichever step stopped, building the program or running it, and both cases end at the one
// message below.
void VortabMapAnalysis::loadEntityField(int index) {
  values_.reset();
  if (!variables_) return;
  const auto [entity, variable] = variables_->numericVariableAt(index);
  QString failure;
  const QString program = areaListProgram(entity, variable, &failure);
  std::shared_ptr<OutputResult> run;
  if (!program.isEmpty()) {
    run = UtilMaps::runProgram(program, &failure);
    qCDebug(lcWorkbenchMaps).noquote() << program;
  }
  if (!run) {
    UtilForms::showErrorMessage(failure);
    return;
  }
  valuesFromResult(run, ResultAnalysis::toStringList(run->getVariableLabels()), ConfiguredEntity);
}

// Leaves values_ empty when the analysis gives fewer than two columns or no types. A first type of
// 1 takes the second column as it is; any other type takes the result of realSum over the areas
// with data and marks it real.
void VortabMapAnalysis::valuesFromResult(const std::shared_ptr<OutputResult>& result, const QStringList& names,
                                         int kind) {
  values_.reset();
  FeatureAnalysis analysis(result, configuration_);
  analysis.setFeatures(names);
  const QList<std::shared_ptr<MapFieldValues>> columns = analysis.featureValues(names);
  const QList<int> types = analysis.featureTypes();
  if (columns.size() < 2 || types.isEmpty()) return;
  if (types[0] == 1) {
    values_ = columns[1];
  } else {
    values_ = analysis.realSum(analysis.areasWithData(), types);
    values_->setIsReal(true);
  }
  // An entity entry is cut at its first hyphen, so "AGE - Years" gives the name "AGE"; a result
  // field keeps its whole text.
  if (kind == ConfiguredEntity)
    values_->setName(cbField_->currentText().section('-', 0, 0).trimmed());
  else
    values_->setName(cbField_->currentText().trimmed());
}

// Checks the group, the method, the field and the key match in that order and stops at the first
// one that fails, with one message. Missing values pass the key check and end in a quiet return,
// as a failed load may have reported its reason already. Real values are classified with their
// decimals, others by their whole-number codes.
void VortabMapAnalysis::on_classifyPressed() {
  if (cbGroup_->currentIndex() < 0) {
    UtilForms::showErrorMessage(tr("Define the group you want to map."));
    return;
  }
  if (classification_->methodIndex() == -1) {
    UtilForms::showErrorMessage(tr("Define the classification type you want to use."));
    return;
  }
  if (cbField_->currentIndex() < 0) {
    UtilForms::showErrorMessage(tr("Define the field you want to map."));
    return;
  }
  const int group = cbGroup_->currentData().toInt();
  if (group != LayerAttributes && !keysMatchLayer()) {
    UtilForms::showErrorMessage(unrelatedMessage(group));
    return;
  }
  if (!values_) return;
  if (values_->isReal())
    classification_->classifyValues(values_->minValue(), values_->maxValue(), values_->decimals());
  else
    classification_->classifyValues(values_->minCode(), values_->maxCode());
}

// Each label of the values must occur in the layer's key column; the layer may hold further keys.
// With layer keys 11, 12 and 13, the labels 11 and 12 match, but 11 and 99 do not. Values without
// labels count as matching.
bool VortabMapAnalysis::keysMatchLayer() const {
  if (!values_ || values_->labels().isEmpty()) return true;
  const FeatureTable* table = layerTable();
  if (configuration_ == nullptr || table == nullptr) return false;
  // The key entry carries its type and width, so "CODE (STRING) 5" is cut at the first space to
  // the column name "CODE".
  const QList<QString> layerKeys = table->textColumn(configuration_->mapKeyText().section(' ', 0, 0));
  for (const auto& label : values_->labels())
    if (!layerKeys.contains(label.first)) return false;
  return true;
}

QString VortabMapAnalysis::unrelatedMessage(int group) {
  if (group == ConfiguredEntity)
    return tr("It is not possible to map the data, because the layer map and the selected entity are not related.") +
           "\n\n" + tr("Please, change the vortab map configuration or select another layer map.");
  if (group == ResultInView)
    return tr("It is not possible to map the data, because the layer map and the results are not related.") + "\n\n" +
           tr("Please, change the vortab map configuration, the output results or select another layer map.");
  // Not reached from on_classifyPressed, which skips the key check for layer attributes.
  return QString();
}

void VortabMapAnalysis::applyMapping() {
  const std::shared_ptr<ClassificationModel> model = classification_->model();
  if (!model || !values_) return;
  // Set before the signal goes out, so a receiver of processed can already read mappingData() and
  // areaEntries().
  mappingData_ = UtilMaps::buildMappingData(*model->table(), values_, model->ranges(), values_->isReal(),
                                            classification_->noDataColor(), values_->decimals());
  auto analysisModel = std::make_shared<VortabMapAnalysisModel>();
  // Points the model at this dialog's panel and copies the panel's settings into the model, which
  // therefore outlives the dialog with its choices intact.
  analysisModel->setClassification(classification_);
  analysisModel->setFieldIndex(cbField_->currentIndex());
  const int group = cbGroup_->currentData().toInt();
  analysisModel->setGroup(group);
  analysisModel->setField(values_->name());
  if (group == ResultInView) analysisModel->setProgram(program_);
  emit processed(group, analysisModel);
}

// The order matters: choosing the group fills the field list and loads its first field, so the
// field row has a meaning only afterwards. Both choices empty the ranges, so classifying must
// follow them. The panel needs its method beforehand, for example through setAnalysisModel;
// without one an error message appears and no classes are made.
void VortabMapAnalysis::restoreSelection(int group, int fieldIndex) {
  cbGroup_->setCurrentIndex(group);
  cbField_->setCurrentIndex(fieldIndex);
  on_classifyPressed();
  if (hasClasses()) applyMapping();
}
