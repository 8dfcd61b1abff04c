#include "rundef_text_writer.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

#include "names/command_names.h"

namespace {

QString refusedText(const QString& text) {
  return QCoreApplication::translate("RundefText", "The text [ %1 ] cannot be written in the command").arg(text);
}

// Appends "\t<keyword> <literal>\n" for a filled value; false, with the message, when the value
// cannot be a string literal.
bool appendLiteral(QString& text, const char* keyword, const QString& value, QString& error) {
  if (value.isEmpty()) return true;
  const std::optional<QString> literal = CommandNames::stringLiteral(value);
  if (!literal) {
    error = refusedText(value);
    return false;
  }
  text += QStringLiteral("\t") + QLatin1String(keyword) + QLatin1Char(' ') + *literal + QLatin1Char('\n');
  return true;
}

// The grammar's inline selection: entity = "code" joined by "or", complete rows only. Entities are
// names, so blanks around them are dropped; codes are compared with the areas' complete codes and
// go in as typed.
bool appendInlineSelection(QString& text, const QList<RundefElement>& elements, QString& error) {
  if (elements.isEmpty() || !elements.first().isComplete()) return true;
  QStringList parts;
  for (const RundefElement& element : elements) {
    if (!element.isComplete()) continue;
    const QString entity = element.entity.trimmed();
    if (!CommandNames::isPlainName(entity)) {
      error = CommandNames::refusedName(entity);
      return false;
    }
    const std::optional<QString> code = CommandNames::stringLiteral(element.code);
    if (!code) {
      error = refusedText(element.code);
      return false;
    }
    parts.append(entity + QStringLiteral(" = ") + *code);
  }
  text += QStringLiteral("\tselection ") + parts.join(QStringLiteral(" or ")) + QLatin1Char('\n');
  return true;
}

}  // namespace

RundefText buildRundefText(const RundefForm& form) {
  RundefText result;
  if (!form.name.isEmpty() && !CommandNames::isPlainName(form.name)) {
    result.error = CommandNames::refusedName(form.name);
    return result;
  }
  QString text = QStringLiteral("rundef ") + form.name + QLatin1Char('\n');
  QString& error = result.error;
  if (!appendLiteral(text, "title", form.title, error)) return result;
  if (form.inlineSelection) {
    if (!appendInlineSelection(text, form.elements, error)) return result;
  } else if (!appendLiteral(text, "selection", form.selectionFile, error)) {
    return result;
  }
  if (!form.filter.isEmpty()) text += QStringLiteral("\tfilter ") + form.filter + QLatin1Char('\n');
  if (!form.decimals.isEmpty()) text += QStringLiteral("\tdecimals ") + form.decimals + QLatin1Char('\n');
  if (!appendLiteral(text, "graphstyle", form.graphStyle, error)) return result;
  if (!appendLiteral(text, "mapstyle", form.mapStyle, error)) return result;
  if (!appendLiteral(text, "tablestyle", form.tableStyle, error)) return result;
  if (!appendLiteral(text, "filterlabel", form.filterLabel, error)) return result;
  result.text = text;
  return result;
}
