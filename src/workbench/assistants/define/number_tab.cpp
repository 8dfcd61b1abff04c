/*
 * Offers the ancestors of the central form's entity as the base for numbering. Selecting an entity
 * and loading a command both refill the list through candidateEntities. The choice starts disabled
 * when the form has no entity, and a selection enables it.
 */
#include "number_tab.h"

#include "define_central_widget.h"
#include "dictionary_util.h"
#include "tvp_entity.h"

NumberTab::NumberTab(TVpEntity* root, const QString& defineText, QWidget* parent) : CountTab(root, defineText, parent) {
  NumberTab::retranslate();
  if (defineWidget_ == nullptr || defineWidget_->currentEntity().isEmpty()) setEntityEnabled(false);
  hideWeight(true);
}

QStringList NumberTab::candidateEntities() {
  QStringList names;
  TVpEntity* current = targetEntity();
  // Without a target entity there are no ancestors, so the list is empty.
  if (current == nullptr) return names;
  QList<TVpEntity*> parents;
  DictionaryUtil().getParentList(rootEntity_, current, &parents);
  for (const TVpEntity* parent : parents) names.append(parent->getName());
  return names;
}

void NumberTab::on_selectedTargetEntity(int) {
  // The list is rebuilt on every selection because another target has other ancestors; filling
  // comes before enabling.
  fillEntities(candidateEntities(), namedEntity());
  setEntityEnabled(true);
}

void NumberTab::loadFromDefine() {
  // With no entity on the form the existing list is left alone; a later selection fills it.
  if (defineWidget_ == nullptr || defineWidget_->currentEntity().isEmpty()) return;
  fillEntities(candidateEntities(), namedEntity());
}

void NumberTab::showEntityHelp() {
  if (defineWidget_ == nullptr) return;
  defineWidget_->showHelp(
      tr("This is the entity that will be the basis of the numbering. For each element of this entity the numbering "
         "will be restarted at one.For every element of the defined entity the number will be increased by one, and "
         "the result will be stored in the defined variable.This entity has to be at a higher level of the defined "
         "variable. For example, if you want to number persons in a county, PERSON is the entity of the defined "
         "variable and COUNTY is the base entity."));
}

void NumberTab::retranslate() {
  CountTab::retranslate();
  setEntityLabel(tr("Entity Starting Number"));
}
