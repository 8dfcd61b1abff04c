/*
 * Builds the command text only after both names pass the check, and reports the first refused one.
 */
#include "area_list_program.h"

#include "names/command_names.h"

QString areaListProgram(const QString& entity, const QString& variable, QString* refusal) {
  for (const QString& name : {entity, variable}) {
    if (!CommandNames::isPlainName(name)) {
      if (refusal != nullptr) *refusal = CommandNames::refusedName(name);
      return QString();
    }
  }
  if (refusal != nullptr) refusal->clear();
  // Entity BLOCK and variable AGE give "arealist BLOCK, BLOCK.AGE".
  return QStringLiteral("arealist %1, %2.%3").arg(entity, entity, variable);
}
