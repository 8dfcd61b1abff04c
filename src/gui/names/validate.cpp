#include "names/validate.h"

#include "forms/util_forms.h"
#include "vorengine/reserved_words.h"

bool Validate::validateEmpty(const QString& text) {
  if (!text.trimmed().isEmpty()) return true;
  UtilForms::showInfoMessage(tr("The typed character string is empty"));
  return false;
}

bool Validate::validateName(const QString& text) {
  if (vor::isReserved(text.toLower().trimmed().toStdString())) {
    UtilForms::showWarningMessage(tr("The typed character string is a Vortab reserved word"));
    return false;
  }
  for (const QChar c : text) {
    if (c.isSpace()) {
      UtilForms::showWarningMessage(tr("The typed character string contains blanks"));
      return false;
    }
  }
  return true;
}

void Validate::showNameConflictMessage(int kind, const QString& owner) {
  QString text;
  switch (kind) {
    case 1:
      text = tr("The typed character string has a length greater than 50");
      break;
    case 2:
      text = tr("The typed character string already exists as a group name of ") + owner;
      break;
    case 3:
      text = tr("The typed character string already exists and it is the entity ") + owner;
      break;
    case 4:
      text = tr("The typed character string already exists as entity alias of ") + owner;
      break;
    case 5:
      text = tr("The typed character string already exists as a variable name: ") + owner;
      break;
    case 6:
      text = tr("The typed character string already exists as variable alias of ") + owner;
      break;
    default:
      break;
  }
  UtilForms::showErrorMessage(text);
}
