/*
 * Stores a field's raw text and the number read from it, then answers it as float, integer or
 * text. setAsString does the parsing, after asking the subclass whether the value is missing, not
 * applicable or empty; the getters ask again, and a missing value answers with the missing code.
 */
#include "model/generic_field.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <exception>

namespace {

// Numbers in source files are written with a point whatever the process locale says.
double readNumber(const QString& text) {
  bool ok = false;
  const double number = QLocale::c().toDouble(text.trimmed(), &ok);
  return ok ? number : 0.0;
}

int readInteger(const QString& text) {
  bool ok = false;
  // Only whole numbers pass: "2.5" gives 0, not 2.
  const int number = text.trimmed().toInt(&ok, 10);
  return ok ? number : 0;
}

int truncated(double number) {
  if (!std::isfinite(number)) return 0;
  return static_cast<int>(std::trunc(number));
}

}  // namespace

TGenericField::TGenericField(TDataImport* owner) : owner_(owner) {}

TGenericField::~TGenericField() = default;

void TGenericField::addValueLabel(QString, QString) {}

QString TGenericField::getGroup() { return QString(); }

// Needs length, type and decimals set first; at the default length of 0 no text is kept.
void TGenericField::setAsString(QString text) {
  // The whole text when it is shorter than the field; long fields keep every character.
  value_ = text.left(length);
  // Cleared before isMissing(), which in TCSProVariable answers true while it is set; one failure
  // would otherwise make every later value missing.
  invalid = false;
  try {
    if (isMissing() || isNotApplicable() || isEmpty()) return;
    if (type == Integer) {
      asFloat_ = readNumber(value_);
      asInteger_ = asFloat_;
    } else if (type == Real) {
      asFloat_ = readNumber(value_);
      // Text "1234" with decimals "2" becomes 12.34.
      if (!decimalPoint && !decimals.isEmpty()) asFloat_ /= std::pow(10.0, readInteger(decimals));
    }
  } catch (const std::exception&) {
    asInteger_ = 0;
    invalid = true;
  }
}

void TGenericField::setAsStringChar(const wchar_t* text) {
  setAsString(text ? QString::fromWCharArray(text) : QString());
}

double TGenericField::getAsFloat() {
  if (isMissing()) return readNumber(missingValue);
  switch (type) {
    case Integer: return asInteger_;
    case Real: return asFloat_;
    case String: return readNumber(value_);
    default: return 0;
  }
}

int TGenericField::getAsInteger() {
  if (isMissing()) return readInteger(missingValue);
  switch (type) {
    // The number is held as a double, so 7.9 gives 7 and -7.9 gives -7.
    case Integer: return truncated(asInteger_);
    case Real: return truncated(asFloat_);
    case String: return readInteger(value_);
    default: return 0;
  }
}

QString TGenericField::getAsString() {
  if (isMissing()) return missingValue;
  if (isNotApplicable()) return notApplicableValue;
  if (isEmpty()) return QString();
  switch (type) {
    case Integer: return QString::number(asInteger_, 'g', 6);
    case Real: return QString::number(asFloat_, 'g', 6);
    case String: return value_;
    default: return QString();
  }
}

QString TGenericField::getValueLabel(QString code) const {
  const QStringList entries = valueLabels.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
  for (const QString& entry : entries) {
    // The first blank ends the code, so labels may hold blanks: in "1 Yes\t2 Not now\t", code "2"
    // gives "Not now".
    const int blank = entry.indexOf(QLatin1Char(' '));
    const QString entryCode = blank < 0 ? entry : entry.left(blank);
    if (entryCode == code) return blank < 0 ? QString() : entry.mid(blank + 1);
  }
  return QString();
}
