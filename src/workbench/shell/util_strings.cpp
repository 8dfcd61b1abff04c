/*
 * Converts between stored, displayed and typed forms of text, without keeping any state between
 * calls. Escaping and unescaping form a pair, and the two list converters follow the same rules
 * for flags, empty texts and unreadable texts.
 */
#include "util_strings.h"

#include <QDir>

#include <cmath>
#include <cstdlib>

#include "text/path_string.h"
#include "vorengine/reserved_words.h"

QString UtilStrings::getBetterPathString(const QString& path, int width, int fontSize) {
  return QDir::toNativeSeparators(vorxtext::getBetterPathString(path, width, fontSize));
}

QStringList UtilStrings::reservedWords() {
  QStringList words;
  for (const std::string& word : vor::reservedWords()) words << QString::fromStdString(word).toUpper();
  return words;
}

QString UtilStrings::escapeNewlinesAndTabs(const QString& text) {
  QString stored = text;
  // The pair goes first: replacing "\n" alone would leave the "\r" behind in the stored text.
  stored.replace(QLatin1String("\r\n"), QLatin1String("#\\#n"));
  stored.replace('\n', QLatin1String("#\\#n"));
  stored.replace('\t', QLatin1String("#\\#t"));
  return stored;
}

QString UtilStrings::unescapeNewlinesAndTabs(const QString& text) {
  // Qt widgets on Linux show a stray mark for "\r", so a stored line break becomes "\n" alone.
  QString result;
  for (int i = 0; i < text.size(); ++i) {
    const QStringRef token = text.midRef(i, 4);
    if (token == QLatin1String("#\\#n")) {
      result += '\n';
      // Skips the rest of the four-character token, as the loop itself adds one. Near the end of
      // the text the token is shorter and cannot match.
      i += 3;
    } else if (token == QLatin1String("#\\#t")) {
      result += '\t';
      i += 3;
    } else {
      result += text[i];
    }
  }
  return result;
}

QString UtilStrings::capitalizeWords(const QString& text) {
  QStringList words = text.split(' ');
  for (QString& word : words)
    if (!word.isEmpty()) word[0] = word[0].toUpper();
  return words.join(' ');
}

int UtilStrings::valueType(const std::string& value) {
  bool numeric = true;
  bool dotSeen = false;
  // Only digits and one dot count as numeric, so a sign or an exponent makes the value Text.
  for (const char c : value) {
    if (c >= '0' && c <= '9') continue;
    if (c == '.' && !dotSeen) {
      dotSeen = true;
      continue;
    }
    numeric = false;
    break;
  }
  if (!numeric) {
    const QString upper = QString::fromStdString(value).toUpper();
    return upper == "TRUE" || upper == "FALSE" ? Boolean : Text;
  }
  const double number = std::strtod(value.c_str(), nullptr);
  // The value decides, not the dot: "2.0" is Integer and "2.5" is Real. An empty string reads as 0
  // and so is Integer.
  return std::floor(number) == number ? Integer : Real;
}

QList<double> UtilStrings::toDoubleList(const QStringList& values, const QList<bool>& flags) {
  QList<double> numbers;
  for (int i = 0; i < values.size(); ++i) {
    bool ok = false;
    const double number = values[i].toDouble(&ok);
    // A flag list shorter than the values reads as false past its end, giving -1.
    numbers << (!flags.value(i) ? -1.0 : values[i].isEmpty() ? 0.0 : ok ? number : -1.0);
  }
  return numbers;
}

QList<int> UtilStrings::toIntList(const QStringList& values, const QList<bool>& flags) {
  QList<int> numbers;
  for (int i = 0; i < values.size(); ++i) {
    bool ok = false;
    const int number = values[i].toInt(&ok, 10);
    numbers << (!flags.value(i) ? -1 : values[i].isEmpty() ? 0 : ok ? number : -1);
  }
  return numbers;
}
