/*
 * Lets the user pick an entity and a list of variables and writes both as the body of a VIEW
 * table. The entity box drives the variable list: a new choice hands the list its entity and
 * empties it, so variables picked under one level are not carried over to another. buildTableText
 * then reads the box, the list and the central form's table name. Without a root entity the box
 * stays empty and the list works with a null entity.
 */
#include "view_table_tab.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "assistants_logging.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "quoted_text.h"
#include "table_assistant_common_list_view.h"
#include "table_central_widget.h"
#include "tvp_entity.h"

ViewTableTab::ViewTableTab(TVpEntity* root, const QString&, TableCentralWidget* central)
    : QWidget(central), rootEntity_(root), central_(central) {
  resize(400, 300);
  auto* layout = new QVBoxLayout(this);
  auto* levelBox = new QGroupBox(this);
  levelBox->setObjectName("groupBox");
  auto* levelRow = new QHBoxLayout(levelBox);
  levelRow->setSpacing(43);
  auto* lbView = new QLabel(levelBox);
  lbView->setObjectName("lbView");
  cbViewLevel_ = new QComboBox(levelBox);
  cbViewLevel_->setObjectName("cbViewLevel");
  levelRow->addWidget(lbView);
  levelRow->addWidget(cbViewLevel_, 1);
  layout->addWidget(levelBox);
  auto* variablesBox = new QGroupBox(this);
  variablesBox->setObjectName("groupBox_2");
  auto* variablesLayout = new QVBoxLayout(variablesBox);
  auto* header = new QHBoxLayout();
  auto* lbVariables = new QLabel(variablesBox);
  lbVariables->setObjectName("lbVariables");
  auto* btnClear = new QPushButton(QIcon(":/icons/res/icons/48px-Close.png"), QString(), variablesBox);
  btnClear->setObjectName("btnClear");
  header->addWidget(lbVariables);
  header->addStretch();
  header->addWidget(btnClear);
  variablesLayout->addLayout(header);
  layout->addWidget(variablesBox);
  setObjectName("functionTab");

  // Filled before currentTextChanged is connected, so on_cbTextChanged does not run while
  // variableList_ is still null. The entity of the first entry is therefore looked up by hand just
  // below.
  if (rootEntity_ != nullptr) cbViewLevel_->addItems(DictionaryUtil().getNamesEntitiesDictionary(rootEntity_, {}));
  TVpEntity* view = rootEntity_ != nullptr && cbViewLevel_->count() > 0
                        ? DictionaryUtil().findEntityByName(cbViewLevel_->currentText(), rootEntity_)
                        : nullptr;
  // Created only now because it takes the starting entity, and so it joins the layout under the
  // header row built earlier.
  variableList_ = new TableAssistantCommonListView(variablesBox, view, 0, rootEntity_);
  variableList_->setObjectName("lvVariables");
  variablesLayout->addWidget(variableList_);

  variableList_->installEventFilter(this);
  cbViewLevel_->installEventFilter(this);
  connect(btnClear, &QPushButton::clicked, this, &ViewTableTab::on_btnClear);
  connect(cbViewLevel_, &QComboBox::currentTextChanged, this, &ViewTableTab::on_cbTextChanged);
  // Runs last, when the list has its object name too, since the texts are given by name.
  retranslate();
}

// An empty result means failure. With the table name T7, the level HOUSE and the variables ROOMS
// and RENT it gives "table T7 as view of HOUSE," and an indented second line "ROOMS, RENT". An
// empty table name is accepted.
QString ViewTableTab::buildTableText() {
  const QStringList variables = variableList_->itemTexts();
  if (variables.isEmpty()) {
    UtilForms::showErrorMessage(tr("Table requires at least one variable in the Variable list"));
    return {};
  }
  const QString name = central_->tableName();
  if (!name.isEmpty() && !QuotedText::acceptName(name)) return {};
  // All variables are checked before anything is written, and the first one refused ends the
  // build.
  for (const QString& variable : variables)
    if (!QuotedText::acceptVariable(variable)) return {};
  return "table " + name + " as view of " + cbViewLevel_->currentText() + ",\n\t" + variables.join(", ") + "\n";
}

void ViewTableTab::on_btnClear() { variableList_->clearList(); }

void ViewTableTab::on_cbTextChanged(const QString& text) {
  TVpEntity* entity = rootEntity_ != nullptr ? DictionaryUtil().findEntityByName(text, rootEntity_) : nullptr;
  qCDebug(lcWorkbenchAssistants) << text << (entity != nullptr ? entity->getName() : QString());
  // The entity is replaced before the list is cleared, so the list is already on the new level
  // when the user starts to fill it again.
  variableList_->setEntity(entity);
  on_btnClear();
}

bool ViewTableTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (watched == variableList_)
      central_->setHelpText(
          tr("Drag and drop the variables you want to view; the list needs at least one of them. The variables "
             "should belong to the view level entity or above"));
    else if (watched == cbViewLevel_)
      central_->setHelpText(
          tr("You have to choose the entity for the VIEW.Only variables belonging to this entity could be viewed."));
  }
  // Showing a hint does not consume the event, so the list and the box still handle it.
  return QWidget::eventFilter(watched, event);
}

void ViewTableTab::retranslate() {
  setNamedTexts(this, {{"lbView", tr("View Level"), {}},
                       {"cbViewLevel", {}, tr("Define the Entity for the View")},
                       {"lbVariables", tr("Variables"), {}},
                       {"btnClear", {}, tr("Clear the variables list")},
                       {"lvVariables", {}, tr("DragDrop variables from the Dictionary or the Command Editor")}});
}

void ViewTableTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
