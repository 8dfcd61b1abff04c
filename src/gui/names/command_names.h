#pragma once

// Names and texts that the programs place into command text. A name goes in as it stands or not
// at all; a text goes in as a double-quoted literal the lexer can read back unchanged.

#include <QString>

#include <optional>

class CommandNames {
 public:
  // A name the lexer reads as one VARNAME ([A-Za-z_][0-9A-Za-z_]*) and that is not reserved, in
  // any letter case.
  static bool isPlainName(const QString& name);
  // The message that refuses `name` for command text, naming it.
  static QString refusedName(const QString& name);
  // `text` in double quotes; nothing when it holds a double quote, a CR, a LF or ends in "\",
  // which a command-language string cannot carry.
  static std::optional<QString> stringLiteral(const QString& text);
};
