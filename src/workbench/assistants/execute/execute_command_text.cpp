/*
 * Composes the text of one command and reads such a text back into its program and parameters.
 * command() turns the program into a literal and lets parametersText() add the rest, while read()
 * cuts at quotes and braces. No state is kept between calls: a fault travels in the result's
 * `error`.
 */
#include "execute_command_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

#include "names/command_names.h"

namespace {

// Gives the static functions a tr() with the ExecuteCommandText translation context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ExecuteCommandText)
};

// The batch lexer's IDENTIFIER, which its keyword EXECUTE takes precedence over.
bool isParameterName(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[@A-Za-z_][0-9@A-Za-z_~]*$"));
  return identifier.match(name).hasMatch() && name.compare(QLatin1String("execute"), Qt::CaseInsensitive) != 0;
}

// What the batch lexer's TEXT cannot carry between its braces.
bool isParameterValue(const QString& value) {
  // read() ends a value at the first closing brace and looks for the last double quote of the
  // whole text, so either one inside a value would move its cuts.
  for (const QChar c : value)
    if (c == '{' || c == '}' || c == '"' || c == '\\' || c == '\r' || c == '\n') return false;
  return true;
}

}  // namespace

QString ExecuteCommandText::commandSyntaxMessage() {
  return Texts::tr("There is a syntaxis error in the command. Please verify the execute command structur");
}

QString ExecuteCommandText::paramSyntaxMessage(const QString& parameter) {
  return Texts::tr("There is a syntaxis error in the param [%1]. Please verify the param structur.").arg(parameter);
}

// Stops at the first fault and leaves `text` empty. Rows A/1, (no name)/5 and B/(empty) give " A =
// {1}, B = {}".
ExecuteText ExecuteCommandText::parametersText(const QList<ExecuteParameter>& parameters) {
  ExecuteText result;
  QStringList entries;
  for (const ExecuteParameter& parameter : parameters) {
    if (parameter.name.isEmpty()) continue;
    const QString entry = parameter.name + QStringLiteral(" = {") + parameter.value + QLatin1Char('}');
    if (!isParameterName(parameter.name) || !isParameterValue(parameter.value)) {
      result.error = paramSyntaxMessage(entry);
      return result;
    }
    entries.append(entry);
  }
  // The leading blank lets command() append the text straight after the literal.
  if (!entries.isEmpty()) result.text = QLatin1Char(' ') + entries.join(QStringLiteral(", "));
  return result;
}

ExecuteText ExecuteCommandText::command(const QString& program, const QList<ExecuteParameter>& parameters) {
  ExecuteText result;
  const std::optional<QString> literal = CommandNames::stringLiteral(program);
  if (!literal) {
    result.error = Texts::tr("The text [ %1 ] cannot be written in the command").arg(program);
    return result;
  }
  const ExecuteText tail = parametersText(parameters);
  if (!tail.error.isEmpty()) return tail;
  result.text = QStringLiteral("execute ") + *literal + tail.text;
  return result;
}

// For `execute "p" A = {1}, B = {}` the rest is `A = {1}, B = {}`; the second name is cut as ", B
// = " and cleaned to "B".
ExecuteReading ExecuteCommandText::read(const QString& text) {
  ExecuteReading reading;
  const int lastQuote = text.lastIndexOf(QLatin1Char('"'));
  if (lastQuote >= 0) {
    const int firstQuote = text.indexOf(QLatin1Char('"'));
    reading.program = text.mid(firstQuote, lastQuote - firstQuote + 1).remove(QLatin1Char('"')).trimmed();
  }
  // Without a quote lastQuote is -1, so the whole text counts as parameters.
  const QString rest = text.mid(lastQuote + 1).trimmed();
  if (rest.isEmpty()) return reading;
  if (!rest.endsWith(QLatin1Char('}'))) {
    reading.error = commandSyntaxMessage();
    return reading;
  }
  // Each parameter is a name, "=" and one braced value; a comma or blanks separate two of them.
  int at = 0;
  while (at < rest.size()) {
    const int open = rest.indexOf(QLatin1Char('{'), at);
    const int close = open < 0 ? -1 : rest.indexOf(QLatin1Char('}'), open);
    if (close < 0) {
      reading.error = paramSyntaxMessage(rest.mid(at).trimmed());
      return reading;
    }
    const QString block = rest.mid(open, close - open + 1);
    QString name = rest.mid(at, open - at);
    name.remove(QLatin1Char('='));
    name = name.simplified();
    if (name.startsWith(QLatin1Char(','))) name = name.mid(1).trimmed();
    // A second opening brace means the block's own closing brace is missing.
    if (name.isEmpty() || block.indexOf(QLatin1Char('{'), 1) >= 0) {
      reading.error = paramSyntaxMessage(block);
      return reading;
    }
    reading.parameters.append({name, block.mid(1, block.size() - 2).trimmed()});
    at = close + 1;
  }
  return reading;
}
