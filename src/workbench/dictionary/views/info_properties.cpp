/*
 * Fills the information panel's tabs from the stored variable, entity or selection unit, as the
 * current kind demands. The data must be in place before the kind is set, because
 * setInformationKind rebuilds the pages at once. The builders remember the details box they made,
 * so that a later resize can refit its path, and each rebuild resets those pointers first.
 * installInformationPanel makes this class the panel that the workbench creates.
 */
#include "info_properties.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "builders/selection_tree_unit.h"
#include "dictionary_util.h"
#include "entity_details.h"
#include "files/util_file.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "util_strings.h"
#include "value_label_element.h"
#include "variable_details.h"

namespace {

// Entity paths leave room for the box's frame inside the panel.
constexpr int kEntityPathMargin = 50;

QLabel* heading(const QString& text) {
  auto* label = new QLabel(text);
  label->setStyleSheet("font-weight: bold");
  return label;
}

// `second` may be null for a box with a single widget. The layout hands the widgets over to the
// box, which deletes them with itself.
QGroupBox* boxWith(const QString& title, QWidget* first, QWidget* second) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(first);
  if (second != nullptr) layout->addWidget(second);
  return box;
}

QTableWidget* twoColumnTable(const QStringList& headers) {
  auto* table = new QTableWidget(0, 2);
  table->verticalHeader()->hide();
  table->setHorizontalHeaderLabels(headers);
  return table;
}

void appendRow(QTableWidget* table, const QString& first, const QString& second) {
  const int row = table->rowCount();
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem(first));
  table->setItem(row, 1, new QTableWidgetItem(second));
}

}  // namespace

InfoProperties::InfoProperties(const QString& title)
    : AppProperties("VarProperties", title), emptyVariable_(std::make_unique<TVpVariable>()) {}

InfoProperties::~InfoProperties() = default;

// Gives an empty record when no variable is set, so that the builders can read the result without
// a null check. The caller does not own it.
TVpVariable* InfoProperties::shownVariable() const {
  return variable() != nullptr ? variable() : emptyVariable_.get();
}

// The counts are taken once, here, while unitBox reads the unit itself at every rebuild. The unit
// must therefore stay alive as long as it is set, and changed counts show only after it is set
// again. The tabs are not rebuilt here.
void InfoProperties::setSelectionUnit(SelectionTreeUnit* unit) {
  unit_ = unit;
  unitCounts_ = unit != nullptr ? unit->getInfoProperties() : QList<QPair<QString, int>>();
}

void InfoProperties::setInformationKind(const QString& kind) {
  // Stored first, because refreshTabs and the builders choose their content by kind().
  storeKind(kind);
  tabs()->clear();
  refreshTabs();
}

void InfoProperties::refreshTabs() {
  // The old boxes belong to pages that are being replaced, and retranslatePanel has already
  // deleted them when it calls this. Without the reset, adjustPathWidth could follow a pointer to
  // a deleted box.
  entityDetails_ = nullptr;
  variableDetails_ = nullptr;
  buildGeneralTab();
  if (kind() != "TreeEntity") buildDocumentationTab();
}

void InfoProperties::buildGeneralTab() {
  auto* page = new QWidget(tabs());
  auto* layout = new QFormLayout(page);
  if (kind() == "Variable") {
    layout->addRow(variableBox());
    layout->addRow(categoriesBox());
  } else if (kind() == "Entity") {
    layout->addRow(entityBox());
  } else {
    // Any kind other than the two above lands here, not just TreeEntity.
    layout->addRow(unitBox());
    layout->addRow(countsBox());
  }
  tabs()->addTab(page, tr("General"));
}

QGroupBox* InfoProperties::entityBox() {
  entityDetails_ = new EntityDetails(QString());
  // Without an entity the box is still shown, with empty labels and no path.
  if (entity_ == nullptr) return boxWith(tr("Entity Properties"), heading(QString()), entityDetails_);
  const TVpEntity& entity = *entity_;
  entityDetails_->codeLabel()->setText(entity.getSelectable() ? tr("Code Variable: ") + entity.getRefCode()
                                                              : tr("Entity cannot be selected"));
  entityDetails_->labelLabel()->setText(!entity.getRefLabel().isEmpty() ? tr("Label Variable: ") + entity.getRefLabel()
                                                                        : tr("Entity has not Label Variable"));
  entityDetails_->weightLabel()->setText(!entity.getWeightVariable().isEmpty()
                                             ? tr("Automatic weight variable [") + entity.getWeightVariable() + "]"
                                             : tr("No automatic weight"));
  // A virtual entity names its mother in place of an element count and hides the file widgets. As
  // showPath is not called, the full path stays empty and a later fitPath returns at once.
  if (entity.getIsVirtual()) {
    entityDetails_->motherLabel()->setText(tr("Virtual Entity - Mother is ") + entity.getParent());
    entityDetails_->pathBox()->hide();
    entityDetails_->foundBox()->hide();
  } else {
    entityDetails_->elementsLabel()->setText(tr("Number of Elements: ") + QString::number(entity.getTotalCount()));
    const QString path = UtilFile::getDataBaseEntityFilePath(entity.getPath());
    entityDetails_->showPath(path);
    // Must follow showPath, whose text change already sets this check by the box's own test; the
    // result of UtilFile then replaces it.
    entityDetails_->foundBox()->setChecked(UtilFile::fileExists(path));
  }
  return boxWith(tr("Entity Properties"), heading(entity.getLabel()), entityDetails_);
}

QGroupBox* InfoProperties::variableBox() {
  const TVpVariable& variable = *shownVariable();
  variableDetails_ = new VariableDetails(QString());
  variableDetails_->aliasLabel()->setText(variable.getAlias());
  variableDetails_->groupLabel()->setText(variable.getGroup());
  // Padded to four digits: tag 7 reads 0007.
  variableDetails_->tagLabel()->setText(tr("Tag") + " " + QString("%1").arg(variable.getTag(), 4, 10, QChar('0')));
  const QString path = DictionaryUtil::variableDataFile(variable);
  variableDetails_->showPath(path);
  variableDetails_->foundBox()->setChecked(UtilFile::fileExists(path));
  variableDetails_->browseButton()->hide();
  // A variable without a stored type is shown as INTEGER.
  const QString type = variable.getType().isEmpty() ? QString("INTEGER") : variable.getType();
  variableDetails_->typesLabel()->setText(type + ", " + tr("Missing") + " " + QString::number(variable.getMissing()) +
                                          ", " + tr("NotApp") + " " + QString::number(variable.getNotappl()));
  return boxWith(tr("Variable Properties"), heading(variable.getLabel()), variableDetails_);
}

QGroupBox* InfoProperties::categoriesBox() {
  QTableWidget* table = twoColumnTable({"Code", "Label"});
  // The list may be null; the table then stays empty below its headers.
  if (const QList<ValueLabelElement*>* categories = shownVariable()->getValueLabelElementList())
    for (const ValueLabelElement* category : *categories)
      appendRow(table, category->getCode().trimmed(), category->getLabel().trimmed());
  table->resizeRowsToContents();
  return boxWith(tr("Variable Categories"), table, nullptr);
}

QGroupBox* InfoProperties::unitBox() {
  QString text;
  if (unit_ != nullptr) {
    const QString area = QString::fromStdString(unit_->getArea().second);
    // A unit of level 1 shows just "1. " and its area. At another level, counter 3, area North,
    // name DISTRICT and code 12 give "3. North (DISTRICT: 12 )". Without a unit the heading stays
    // empty.
    text = unit_->getLevel() == 1 ? "1. " + area
                                  : QString::number(unit_->getCounter()) + ". " + area + " (" + unit_->getName() +
                                        ": " + unit_->getCode() + " )";
  }
  return boxWith(tr("Selected Entity"), heading(text), nullptr);
}

QGroupBox* InfoProperties::countsBox() {
  QTableWidget* table = twoColumnTable({tr("Entity"), tr("Number of Elements")});
  // The entity names give way in a narrow dock; the counts keep their width so that no digit is cut.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
  // Entries without a text get no row.
  for (const auto& [text, count] : unitCounts_)
    if (!text.isEmpty()) appendRow(table, text, QString::number(count));
  table->resizeRowsToContents();
  return boxWith(tr("Expand Information"), table, nullptr);
}

void InfoProperties::buildDocumentationTab() {
  auto* page = new QWidget(tabs());
  auto* layout = new QVBoxLayout(page);
  auto* text = new QTextEdit;
  text->setReadOnly(true);
  // Kinds other than Variable take the entity's text, or an empty one when no entity is set.
  const QString stored = kind() == "Variable" ? shownVariable()->getDocumentation()
                                              : (entity_ != nullptr ? entity_->getDocumentation() : QString());
  text->setPlainText(UtilStrings::unescapeNewlinesAndTabs(stored));
  layout->addWidget(boxWith(tr("Properties Documentation"), text, nullptr));
  tabs()->addTab(page, tr("Documentation"));
}

// A resize can come before any kind was set, hence the null checks. Only the box of the current
// kind is fitted; an entity's path gets 50 pixels less, so a panel 400 wide leaves it 350.
void InfoProperties::adjustPathWidth() {
  if (kind() == "Variable" && variableDetails_ != nullptr)
    variableDetails_->fitPath(width());
  else if (kind() == "Entity" && entityDetails_ != nullptr)
    entityDetails_->fitPath(width() - kEntityPathMargin);
}

// Has to run before the workbench asks for its information panel; the assignment replaces any
// factory set earlier.
void installInformationPanel() {
  workbenchWindows().informationPanel = [](const QString& title) { return new InfoProperties(title); };
}
