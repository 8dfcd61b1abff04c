#pragma once

// The create-database wizard's slots run their work through this: an exception is shown as
// "Error %1 sending event" with its text, and the slot ends there.

#include <QObject>

#include <exception>

#include "forms/util_forms.h"

template <typename Work>
void guardedSlot(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(QObject::tr("Error %1 sending event"), error.what());
  }
}
