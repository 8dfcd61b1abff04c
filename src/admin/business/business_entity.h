#pragma once

// Guards the deselection of an entity whose descendants are still selectable.

#include <QList>

#include "business/business_export.h"

class DictionaryUtil;
class TVpEntity;

class BUSINESS_VORADMIN_API BusinessEntity {
 public:
  BusinessEntity();

  // Called after the entity's mark was cleared. When selectable descendants
  // remain, the user is asked; Yes keeps the entity deselected and answers
  // those descendants, any other answer selects the entity again and answers an
  // empty list. The caller keeps the list.
  QList<TVpEntity*>* verifyChildrenSelectCheck(TVpEntity* entity);

 private:
  // Shared by copies; one per process is plenty, as it holds no state the
  // checks use.
  DictionaryUtil* dictionaryUtil_;
};
