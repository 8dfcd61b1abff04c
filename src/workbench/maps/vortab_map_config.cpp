/*
 * Lets the user join a layer to the database by choosing a text field as map key and an entity of
 * the dictionary. Both lists reserve row 0 for no choice, and the accessors rely on that. The
 * layer's numeric fields are gathered in the same pass but kept apart in numericFieldEntries_,
 * which the analysis dialog offers as fields to map. Stored choices come back either by row or by
 * name.
 */
#include "vortab_map_config.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

#include "feature_table.h"
#include "selectable_entities.h"
#include "shape_source.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

VortabMapConfig::VortabMapConfig(FeatureTable* layerTable, const ShapeSource* attributeTable, QWidget* parent)
    : QDialog(parent), attributeTable_(attributeTable), layerTable_(layerTable) {
  buildForm();
  loadFields();
  loadEntities();
  cbMapKey_->setCurrentIndex(0);
  cbEntity_->setCurrentIndex(0);
  // Must follow the two loads, because it rewrites the text of row 0 in both lists.
  retranslate();
}

void VortabMapConfig::retranslate() {
  setWindowTitle(tr("Join Database and Map"));
  group_->setTitle(tr("Links to Vortab Database"));
  lbMapKey_->setText(tr("Map Key"));
  lbEntity_->setText(tr("Vortab Entity"));
  // The first entry of either list stands for no choice.
  cbMapKey_->setItemText(0, tr("None"));
  cbEntity_->setItemText(0, tr("None"));
}

void VortabMapConfig::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void VortabMapConfig::buildForm() {
  if (objectName().isEmpty()) setObjectName("VortabMapConfig");
  resize(397, 181);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("verticalLayout");
  auto* group = new QGroupBox(this);
  group_ = group;
  group->setObjectName("grBoxConfig");
  auto* rows = new QVBoxLayout(group);
  rows->setObjectName("verticalLayout_2");
  // Returns the combo box and hands the label out through the pointer, as retranslate needs both
  // later.
  const auto addRow = [&](const char* rowName, const char* labelName, QLabel** label, const char* comboName) {
    auto* row = new QHBoxLayout;
    row->setObjectName(rowName);
    row->setSpacing(7);
    *label = new QLabel(group);
    (*label)->setObjectName(labelName);
    row->addWidget(*label);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* combo = new QComboBox(group);
    combo->setObjectName(comboName);
    // Equal minimum and maximum widths fix both combo boxes at 200, so they line up whatever the
    // length of their labels.
    combo->setMinimumSize(200, 0);
    combo->setMaximumSize(200, 16777215);
    row->addWidget(combo, 1);
    rows->addLayout(row);
    return combo;
  };
  cbMapKey_ = addRow("horizontalLayout", "lbMapKey", &lbMapKey_, "cbMapKey");
  cbEntity_ = addRow("horizontalLayout_2", "lbEntity", &lbEntity_, "cbEntity");
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
  buttons->setObjectName("buttonBox");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Pairs the header labels with the fields of the attribute table by position and stops at the
// shorter of the two. Without a table or labels the loop does not run, and the key list holds just
// its first entry.
void VortabMapConfig::loadFields() {
  numericFieldEntries_.clear();
  cbMapKey_->clear();
  QStringList keys;
  DBFHandle table = attributeTable_ != nullptr ? attributeTable_->attributeTable() : nullptr;
  const QStringList names = layerTable_ != nullptr ? layerTable_->headerLabels() : QStringList();
  const int fields = table != nullptr ? DBFGetFieldCount(table) : 0;
  for (int i = 0; i < names.size() && i < fields; ++i) {
    int width = 0;
    int decimals = 0;
    DBFGetFieldInfo(table, i, nullptr, &width, &decimals);
    // Character fields become map keys and numeric ones entries for mapping; fields of other types
    // appear in neither list.
    const char type = DBFGetNativeFieldType(table, i);
    if (type == 'C') {
      // Readers take the name back out of the entry by cutting at the first space or bracket, so
      // the name must stay in front and the layout must not change alone.
      keys << names[i] + " (STRING) " + QString::number(width);
    } else if (type == 'N') {
      QString word = "INTERGER64";
      // A real field is shown one narrower than stored: width 10 with 2 decimals reads "(REAL) 9",
      // while width 10 without decimals keeps 10.
      if (decimals != 0) {
        word = "REAL";
        width -= 1;
      }
      numericFieldEntries_ << names[i] + " (" + word + ") " + QString::number(width);
    }
  }
  cbMapKey_->addItem(tr("None"));
  cbMapKey_->addItems(keys);
}

// Without a dictionary or its root only the first entry remains. The entities follow in the order
// they are collected, so the first one is row 1; only their names are kept.
void VortabMapConfig::loadEntities() {
  cbEntity_->clear();
  cbEntity_->addItem(tr("None"));
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary || !dictionary->root()) return;
  QList<TVorEntity*> entities;
  collectSelectableEntities(dictionary->root().get(), &entities);
  for (const TVorEntity* entity : entities) cbEntity_->addItem(QString::fromStdString(entity->name()));
}

// Row 0 gives an empty name in any language, which is how the analysis dialog knows to leave out
// the entity group.
QString VortabMapConfig::entityName() const { return cbEntity_->currentIndex() == 0 ? QString() : cbEntity_->currentText(); }

int VortabMapConfig::entityIndex() const { return cbEntity_->currentIndex(); }

void VortabMapConfig::setEntityIndex(int index) { cbEntity_->setCurrentIndex(index); }

QString VortabMapConfig::mapKeyText() const { return cbMapKey_->currentText(); }

int VortabMapConfig::mapKeyIndex() const { return cbMapKey_->currentIndex(); }

void VortabMapConfig::setMapKeyIndex(int index) { cbMapKey_->setCurrentIndex(index); }

QStringList VortabMapConfig::mapKeyEntries() const {
  QStringList entries;
  // Starts at 1 to leave out the entry for no choice.
  for (int i = 1; i < cbMapKey_->count(); ++i) entries << cbMapKey_->itemText(i);
  return entries;
}

// An empty name returns 0 and leaves the selection alone. An unknown name gives -1, which also
// clears the selection, so entityName() is empty then too.
int VortabMapConfig::selectEntity(const QString& name) {
  if (name.isEmpty()) return 0;
  const int index = cbEntity_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  cbEntity_->setCurrentIndex(index);
  return index;
}

// Compares just the part before the first space, so "CODE" finds "CODE (STRING) 5". Unlike
// selectEntity, an unknown name returns 0 and leaves the current selection as it was.
int VortabMapConfig::selectMapKey(const QString& name) {
  if (name.isEmpty()) return 0;
  for (int i = 0; i < cbMapKey_->count(); ++i) {
    if (cbMapKey_->itemText(i).section(' ', 0, 0) == name) {
      cbMapKey_->setCurrentIndex(i);
      return i;
    }
  }
  return 0;
}
