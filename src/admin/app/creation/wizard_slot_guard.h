#pragma once

// The create-database wizard's slots run their work through this: an exception is shown with its
// text and what to do, and the slot ends there, leaving the wizard as it was.

#include <QCoreApplication>

#include <exception>

#include "forms/util_forms.h"

template <typename Work>
void guardedSlot(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(
        QCoreApplication::translate("Runcreation",
                                    "The wizard could not do this step: %1\n\nCheck the project and this page's "
                                    "settings, then try again.")
            .arg(QString::fromUtf8(error.what())));
  }
}
