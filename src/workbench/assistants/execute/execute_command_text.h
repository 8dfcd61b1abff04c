#pragma once

// The text of one EXECUTE command: `execute "program" NAME = {value}, NAME = {value}`. The writer
// refuses what the batch language cannot read back; the reader takes the assistant's own texts and
// hand-written ones (parameters separated by blanks or commas) alike.

#include <QList>
#include <QString>

struct ExecuteParameter {
  QString name;
  QString value;

  bool operator==(const ExecuteParameter& other) const { return name == other.name && value == other.value; }
};

struct ExecuteText {
  QString text;
  // Empty when composed or read whole; else the message of the first fault.
  QString error;
};

struct ExecuteReading {
  QString program;
  // The parameters read before a fault, if any.
  QList<ExecuteParameter> parameters;
  QString error;
};

class ExecuteCommandText {
 public:
  // " NAME = {value}, NAME = {value}" for the parameters with a name, empty when none has one. A
  // name that is no identifier, or a value holding a brace, a double quote, a backslash or a line
  // break, refuses the text with the param syntax message.
  static ExecuteText parametersText(const QList<ExecuteParameter>& parameters);
  // "execute " + the program as a string literal + the parameters.
  static ExecuteText command(const QString& program, const QList<ExecuteParameter>& parameters);
  // Reads a command whose white space is simplified: the program between its double quotes, then
  // the parameters; `{}` is an empty value.
  static ExecuteReading read(const QString& text);

  static QString commandSyntaxMessage();
  static QString paramSyntaxMessage(const QString& parameter);
};
