/*
 * Settles what happens when an entity is deselected while entities below it remain checked. It
 * gathers those descendants, returns at once when there are none or the entity is still selected,
 * and otherwise lets the user's answer decide the entity's mark.
 */
#include "business/business_entity.h"

#include <QString>

#include "dictionary_util.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"

namespace {
DictionaryUtil* sharedDictionaryUtil() {
  static DictionaryUtil util;
  return &util;
}
}  // namespace

BusinessEntity::BusinessEntity() : dictionaryUtil_(sharedDictionaryUtil()) {}

QList<TVpEntity*>* BusinessEntity::verifyChildrenSelectCheck(TVpEntity* entity) {
  QList<TVpEntity*>* checked = dictionaryUtil_->getChildEntitiesChecked(entity, new QList<TVpEntity*>());
  if (checked->isEmpty() || entity->getSelectable()) return checked;

  QString names;
  for (const TVpEntity* child : *checked) names += child->getName() + QStringLiteral("\n");
  PromptMessage request;
  request.icon = QMessageBox::Question;
  request.text = QStringLiteral(
                     "You have child entities that are selectable, and they "
                     "are as follows:\n%1\nAre you sure you "
                     "want to deselect this entity and its child entities?.\n")
                     .arg(names);
  request.buttons = QMessageBox::Yes | QMessageBox::No;
  // With No as default, confirming without reading restores the mark.
  request.defaultButton = QMessageBox::No;
  if (uiPrompter().message(request) == QMessageBox::Yes) {
    entity->setSelectable(false);
    return checked;
  }
  entity->setSelectable(true);
  // The gathered list is freed and replaced, so the caller gets a list to delete on this path too.
  delete checked;
  return new QList<TVpEntity*>();
}
