/*
 * Admits names into command text by character tests and the reserved-word list, and quotes
 * literals. Nothing is escaped or repaired, so callers must handle a refusal.
 */
#include "names/command_names.h"

#include <QCoreApplication>

#include "vorengine/reserved_words.h"

namespace {

bool isNameStart(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNamePart(QChar c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool CommandNames::isPlainName(const QString& name) {
  if (name.isEmpty() || !isNameStart(name.front())) return false;
  for (const QChar c : name)
    if (!isNamePart(c)) return false;
  return !vor::isReserved(name.toStdString());
}

QString CommandNames::refusedName(const QString& name) {
  return QCoreApplication::translate("CommandNames", "The name \"%1\" cannot be used in a command.").arg(name);
}

std::optional<QString> CommandNames::stringLiteral(const QString& text) {
  if (text.contains('"') || text.contains('\r') || text.contains('\n') || text.endsWith('\\')) return std::nullopt;
  return QStringLiteral("\"") + text + QStringLiteral("\"");
}
