/*
 * Checks text on its way into a command and shows the error box itself, so callers only have to
 * stop on a failure.
 */
#include "quoted_text.h"

#include <QCoreApplication>

#include "forms/util_forms.h"
#include "names/command_names.h"

namespace QuotedText {

std::optional<QString> quoteOrRefuse(const QString& text) {
  std::optional<QString> quoted = CommandNames::stringLiteral(text);
  if (!quoted)
    UtilForms::showErrorMessage(
        QCoreApplication::translate("TableAssistantWindow", "The text [ %1 ] cannot be written between double quotes")
            .arg(text));
  return quoted;
}

bool acceptName(const QString& name) {
  if (CommandNames::isPlainName(name)) return true;
  UtilForms::showErrorMessage(CommandNames::refusedName(name));
  return false;
}

bool acceptVariable(const QString& fullName) {
  // split() keeps empty parts, so "A..B" is tested as "A", "" and "B"; the box names the full
  // text, not the part.
  for (const QString& part : fullName.split('.'))
    if (!CommandNames::isPlainName(part)) {
      UtilForms::showErrorMessage(CommandNames::refusedName(fullName));
      return false;
    }
  return true;
}

}  // namespace QuotedText
