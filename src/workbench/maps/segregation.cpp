/*
 * Turns the choices made in the dock into one classified value per area and announces the outcome
 * with a signal. setData binds a FeatureAnalysis and fills the area and entity lists; a change of
 * entity refills the variables, and a change of variable refills the features. The slots for
 * palette, class count and classification type just store a value for onClassify to read.
 * onClassify checks the input, makes a new ClassificationModel and goes through classifyOneFeature
 * or classifySeveralFeatures to addMapping. setData and setLayer have to come before it.
 */
#include "segregation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

#include "classification_model.h"
#include "color_selector.h"
#include "feature_analysis.h"
#include "feature_table.h"
#include "forms/util_forms.h"
#include "map_field_values.h"
#include "multi_select_combo_box.h"
#include "output_result.h"
#include "tfrm_project.h"
#include "util_maps.h"
#include "vortab_map_config.h"

namespace {

const QColor kNoDataGrey(128, 128, 128, 255);

}  // namespace

// The order matters. The lists are filled before retranslate, which renames existing entries but
// adds none, and the members are read from the widgets before the signals are connected, because
// the changes made up to then reach no slot. The result source is a function, so the registry is
// asked at the moment of a Classify and not here.
Segregation::Segregation(QWidget* parent)
    : QDockWidget(parent), resultSource_([] { return TfrmProject::resultRegistry().currentResult(); }) {
  buildWidgets();
  setCursor(Qt::PointingHandCursor);
  cbIndicators_->addItems(UtilMaps::indicatorNames());
  cbClassificationType_->addItems(UtilMaps::methodNames());
  retranslate();
  cbClassificationType_->setCurrentIndex(0);
  palettes_ = cbColors_->palettes();
  classCount_ = sbClasses_->value();
  classificationType_ = cbClassificationType_->currentIndex();
  connect(cbSelectAll_, &QCheckBox::stateChanged, this, &Segregation::onSelectAll);
  connect(cbIndicators_, &QComboBox::currentTextChanged, this, &Segregation::onIndicatorChanged);
  connect(cbClassificationType_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Segregation::onClassificationIndexChanged);
  connect(cbColors_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Segregation::onColorPaletteIndexChanged);
  connect(sbClasses_, QOverload<int>::of(&QSpinBox::valueChanged), this, &Segregation::onValueChanged);
  connect(cbEntities_, &QComboBox::currentTextChanged, this, &Segregation::onEntityChanged);
  connect(cbVariables_, &QComboBox::currentTextChanged, this, &Segregation::onVariableChanged);
  // pressed fires when the mouse button goes down, so the classification starts before the button
  // is released.
  connect(btnClassify_, &QPushButton::pressed, this, &Segregation::onClassify);
}

Segregation::~Segregation() = default;

// Creates the widgets without their texts. The labels have no members of their own: retranslate
// finds them by object name, so a name changed here has to be changed there too.
void Segregation::buildWidgets() {
  setObjectName("Segregation");
  setWindowTitle(QString());
  resize(209, 689);
  setMaximumSize(400, 524287);
  setFeatures(QDockWidget::DockWidgetMovable);
  auto* contents = new QWidget(this);
  contents->setObjectName("dockWidgetContents");
  auto* column = new QVBoxLayout(contents);
  const auto label = [&](const char* name) {
    auto* widget = new QLabel(contents);
    widget->setObjectName(name);
    return widget;
  };
  column->addWidget(label("lbSelection"));
  cbDepartments_ = new MultiSelectComboBox(contents);
  cbDepartments_->setObjectName("cbDepartments");
  column->addWidget(cbDepartments_);
  auto* selectRow = new QHBoxLayout;
  selectRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  cbSelectAll_ = new QCheckBox(contents);
  cbSelectAll_->setObjectName("cbSelectAll");
  selectRow->addWidget(cbSelectAll_);
  column->addLayout(selectRow);

  auto* blocks = new QVBoxLayout;
  blocks->setSpacing(13);
  blocks->setContentsMargins(0, 0, 0, 13);
  // The entity label and list are hidden but still at work: setData fills the list, and a change
  // of its text runs onEntityChanged, which fills the variables.
  QLabel* entityLabel = label("lbEntity");
  entityLabel->hide();
  blocks->addWidget(entityLabel);
  cbEntities_ = new QComboBox(contents);
  cbEntities_->setObjectName("cbEntities");
  cbEntities_->hide();
  blocks->addWidget(cbEntities_);
  blocks->addWidget(label("lbVariables"));
  cbVariables_ = new QComboBox(contents);
  cbVariables_->setObjectName("cbVariables");
  blocks->addWidget(cbVariables_);
  blocks->addWidget(label("lbFeature"));
  cbFeatures_ = new MultiSelectComboBox(contents);
  cbFeatures_->setObjectName("cbFeatures");
  blocks->addWidget(cbFeatures_);
  blocks->addWidget(label("lbIndicators"));
  cbIndicators_ = new QComboBox(contents);
  cbIndicators_->setObjectName("cbIndicators");
  blocks->addWidget(cbIndicators_);
  column->addLayout(blocks);

  auto* indexes = new QGroupBox(contents);
  indexes->setObjectName("gBIndexes");
  gbIndexes_ = indexes;
  auto* indexColumn = new QVBoxLayout(indexes);
  const auto groupLabel = [&](const char* name) {
    auto* widget = new QLabel(indexes);
    widget->setObjectName(name);
    indexColumn->addWidget(widget);
  };
  groupLabel("lbColorPalette");
  cbColors_ = new ColorSelector(indexes);
  cbColors_->setObjectName("cbColors");
  indexColumn->addWidget(cbColors_);
  groupLabel("lbClasses");
  sbClasses_ = new QSpinBox(indexes);
  sbClasses_->setObjectName("sbClasses");
  // The lower bound of 1 keeps classCount_, and with it the count given to ClassificationModel,
  // from being zero or negative.
  sbClasses_->setRange(1, 10000);
  sbClasses_->setValue(5);
  indexColumn->addWidget(sbClasses_);
  groupLabel("lbClassification");
  cbClassificationType_ = new QComboBox(indexes);
  cbClassificationType_->setObjectName("cbClassificationType");
  indexColumn->addWidget(cbClassificationType_);
  column->addWidget(indexes);
  btnClassify_ = new QPushButton(contents);
  btnClassify_->setObjectName("btnClassify");
  column->addWidget(btnClassify_);
  // The expanding spacer takes the spare height, so the controls stay together at the top of a
  // tall dock.
  column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
  setWidget(contents);
}

void Segregation::retranslate() {
  const std::pair<const char*, QString> labels[] = {{"lbSelection", tr("Select Department / District")},
                                                    {"lbEntity", tr("Select Entity")},
                                                    {"lbVariables", tr("Select Variable")},
                                                    {"lbFeature", tr("Select Feature")},
                                                    {"lbIndicators", tr("Indicators to Process")},
                                                    {"lbColorPalette", tr("Select Color Palette")},
                                                    {"lbClasses", tr("Number of Classes")},
                                                    {"lbClassification", tr("Classification Type")}};
  for (const auto& [name, text] : labels)
    if (auto* label = findChild<QLabel*>(QLatin1String(name))) label->setText(text);
  cbSelectAll_->setText(tr("Select all"));
  gbIndexes_->setTitle(tr("Indexes"));
  gbIndexes_->setToolTip(tr("First select the minority(ies) to map and an index to map"));
  btnClassify_->setText(tr("Classify"));
  // The lists keep their current entries; only their words change.
  const QStringList indicators = UtilMaps::indicatorNames();
  // Bounded by both counts, so a name list longer or shorter than the filled one neither adds
  // entries nor reads past its end. The current index stays, and the stored classificationType_
  // remains valid.
  for (int i = 0; i < indicators.size() && i < cbIndicators_->count(); ++i)
    cbIndicators_->setItemText(i, indicators[i]);
  const QStringList methods = UtilMaps::methodNames();
  for (int i = 0; i < methods.size() && i < cbClassificationType_->count(); ++i)
    cbClassificationType_->setItemText(i, methods[i]);
}

void Segregation::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// A later call swaps the result and the configuration inside the existing analysis and returns
// early, so the areas already checked in the list are kept. On the first call the analysis has to
// exist before the entity list is filled, because onEntityChanged does nothing without it.
void Segregation::setData(std::shared_ptr<OutputResult> result, VortabMapConfig* mapConfig) {
  if (featureAnalysis_) {
    featureAnalysis_->setResult(result);
    featureAnalysis_->setMapConfig(mapConfig);
    featureAnalysis_->reloadAnalysis();
    return;
  }
  featureAnalysis_ = std::make_unique<FeatureAnalysis>(result, mapConfig);
  areaListLabels_ = featureAnalysis_->areaLabels();
  cbDepartments_->addItems(areaListLabels_);
  FeatureAnalysis::fillComboBox(cbEntities_, featureAnalysis_->entityNames(), 0);
}

// onClassify empties mappings_ before addMapping appends to it, so the front entry is the latest
// mapping. Without one the answer is an empty list.
QList<MappingAreaEntry> Segregation::mappingEntries() const {
  return mappings_.isEmpty() ? QList<MappingAreaEntry>() : mappings_.front()->areaEntries();
}

QStringList Segregation::selectedAreaCodes() const {
  return featureAnalysis_ ? featureAnalysis_->selectedAreaCodes() : QStringList();
}

void Segregation::onSelectAll(int state) {
  for (int row = 0; row <= areaListLabels_.size(); ++row) cbDepartments_->setItemChecked(row, state != 0);
}

void Segregation::onIndicatorChanged(const QString&) {}

void Segregation::onClassificationIndexChanged(int index) { classificationType_ = index; }

// Stores the choice for the next Classify; a map already shown is not recoloured.
void Segregation::onColorPaletteIndexChanged(int index) { paletteIndex_ = index; }

void Segregation::onValueChanged(int value) { classCount_ = value; }

void Segregation::onEntityChanged(const QString&) {
  if (featureAnalysis_) FeatureAnalysis::fillComboBox(cbVariables_, featureAnalysis_->variableNames(), 0);
}

void Segregation::onVariableChanged(const QString& text) {
  // Cleared ahead of the test, so the features of the previous variable do not stay in the list
  // when there is no analysis to supply new ones.
  cbFeatures_->clear();
  if (featureAnalysis_) cbFeatures_->addItems(featureAnalysis_->featureNames(text, cbEntities_->currentIndex()));
}

// Works in stages, each of which can end with a message: areas, features and result, relation to
// the layer, numeric types, number of columns. The processed signal is sent by addMapping alone,
// so a run that stops earlier leaves the listeners untouched.
void Segregation::onClassify() {
  const QStringList areas = cbDepartments_->selectedTexts();
  if (areas.isEmpty()) {
    UtilForms::showErrorMessage(tr("Select at least one province, district, area or polygon"));
    return;
  }
  const QStringList features = cbFeatures_->selectedTexts();
  // Calling an empty std::function would throw, so a source replaced by an empty one counts as
  // having no result.
  const std::shared_ptr<OutputResult> current = resultSource_ ? resultSource_() : nullptr;
  if (features.isEmpty() || !current || !featureAnalysis_) {
    UtilForms::showErrorMessage(tr("Define at least one feature you want to map."));
    return;
  }
  // The current result may have changed since setData, so it is bound again before the feature
  // values are read from it.
  featureAnalysis_->setResult(current);
  const QList<std::shared_ptr<MapFieldValues>> values = featureAnalysis_->featureValues(features);
  if (!isLayerRelated(values)) {
    UtilForms::showErrorMessage(
        tr("It is not possible to map the data, because the layer map and the results are not related.") + "\n\n" +
        tr("Please, change the vortab map configuration, the output results or select another layer map."));
    return;
  }
  featureAnalysis_->setSelectedAreas(areas);
  classificationModel_ = std::make_shared<ClassificationModel>(classCount_, classificationType_);
  // An index outside the palettes, such as the -1 of a combo box without a current entry, falls
  // back to the first palette; with no palettes at all the colour list is empty.
  classificationModel_->setColors(palettes_.value(paletteIndex_, palettes_.value(0)));
  if (!FeatureAnalysis::areNumericTypes(featureAnalysis_->featureTypes())) {
    UtilForms::showErrorMessage(tr("The selected features contain invalid data to be added"));
    return;
  }
  // Cleared once the checks above have passed, so a refused Classify keeps the previous mapping.
  mappings_.clear();
  const int columns = featureAnalysis_->textColumnCount();
  if (columns >= 3)
    classifySeveralFeatures();
  else if (columns == 2)
    classifyOneFeature(values);
  else
    UtilForms::showErrorMessage(tr("The selected feature has not be found in the table results"));
}

// The results fit the layer when each label of the first value set occurs in the layer's key
// column. The column name is the part of mapKeyText before the first space, so "CODE text" gives
// "CODE". Without a configuration or a table there are no layer values, and a single label is
// enough to answer false. Layer areas that have no result do not matter.
bool Segregation::isLayerRelated(const QList<std::shared_ptr<MapFieldValues>>& values) const {
  VortabMapConfig* config = featureAnalysis_->mapConfig();
  const FeatureTable* table = config != nullptr ? config->layerTable() : nullptr;
  const QList<QString> layerValues =
      table != nullptr ? table->textColumn(config->mapKeyText().section(' ', 0, 0)) : QList<QString>();
  if (values.isEmpty()) return true;
  for (const auto& label : values.front()->labels())
    if (!layerValues.contains(label.first)) return false;
  return true;
}

// Type 1 takes the integer path, with the class limits drawn from the lowest and highest code;
// another type takes the real path through realSum, even for one feature.
void Segregation::classifyOneFeature(const QList<std::shared_ptr<MapFieldValues>>& values) {
  const QList<int> types = featureAnalysis_->featureTypes();
  std::shared_ptr<MapFieldValues> mapped;
  bool computed = false;
  if (types.value(0) == 1) {
    // Entry 0 is the one whose labels isLayerRelated compared; the figures come from entry 1, so
    // the list needs two entries here.
    mapped = values[1];
    computed = classificationModel_->computeClasses(mapped->minCode(), mapped->maxCode());
  } else {
    mapped = featureAnalysis_->realSum(featureAnalysis_->areasWithData(), types);
    mapped->setIsReal(true);
    computed = classificationModel_->computeClasses(mapped->minValue(), mapped->maxValue());
  }
  // mappings_ was emptied by onClassify, so stopping here leaves no mapping and sends no signal.
  if (!computed) {
    UtilForms::showErrorMessage(tr("The classification algorithm is not yet implement"));
    return;
  }
  addMapping(mapped);
}

// Like classifyOneFeature, but the values are added up per area first. The type of the first
// feature alone decides between the integer and the real sum.
void Segregation::classifySeveralFeatures() {
  const QList<bool> flags = featureAnalysis_->areasWithData();
  const QList<int> types = featureAnalysis_->featureTypes();
  std::shared_ptr<MapFieldValues> mapped;
  bool computed = false;
  if (types.value(0) == 1) {
    mapped = featureAnalysis_->integerSum(flags, types);
    computed = classificationModel_->computeClasses(mapped->minCode(), mapped->maxCode());
  } else {
    mapped = featureAnalysis_->realSum(flags, types);
    mapped->setIsReal(true);
    computed = classificationModel_->computeClasses(mapped->minValue(), mapped->maxValue());
  }
  if (!computed) {
    UtilForms::showErrorMessage(tr("The classification algorithm is not yet implement"));
    return;
  }
  addMapping(mapped);
}

void Segregation::addMapping(const std::shared_ptr<MapFieldValues>& mapped) {
  const bool isReal = featureAnalysis_->featureTypes().value(0) == 2;
  std::shared_ptr<MappingData> mapping =
      UtilMaps::buildMappingData(*classificationModel_->table(), mapped, classificationModel_->ranges(), isReal,
                                 kNoDataGrey, mapped->decimals());
  // Without mapping data nothing is stored and processed is not emitted.
  if (!mapping) return;
  mappings_.append(mapping);
  // The mapping is appended first because a directly connected slot runs inside the emit and may
  // read mappings() or mappingEntries(). The layer and its name are the ones last given to
  // setLayer and setLayerName.
  emit processed(layer_, layerName_);
}
