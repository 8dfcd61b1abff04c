/*
 * Turns ReadStat's callbacks into generic fields. StatFileReading::read runs two parsers in turn
 * over the same path and gives both one Context, the state the handlers share. valueLabelHandler
 * files the label sets by name; variableHandler then looks up a variable's set, applies rulesFor
 * and valueText and appends the finished field. The label pass must come first, since
 * variableHandler finds only sets already collected. A kind without a rule fills `unsupported` and
 * aborts the pass, which the result keeps apart from ReadStat's own error code.
 */
#include "model/stat_file_reading.h"

#include <QFile>
#include <QRegularExpression>

#include <readstat.h>

#include <cmath>
#include <memory>

#include "model/generic_field.h"
#include "model/spss_variable.h"
#include "model/stata_variable.h"

namespace {

using Format = StatFileReading::Format;

// What the reader hands over for one variable.
struct VariableFacts {
  readstat_type_t kind;
  size_t storageWidth;
  QString format;
};

// Where the two formats differ.
struct FormatRules {
  int type = TGenericField::None;
  int length = 0;
  // Digits after the point of a real number's print format (SPSS) or -1 (STATA).
  int decimals = -1;
};

// The width of an SPSS print format ("F8.2" gives 8, "A20" 20), and its decimal places (2 for F8.2).
void printFormat(const QString& format, int* width, int* decimals) {
  // Both groups are optional: "F8" leaves the second one empty, and toInt() then gives 0 decimal
  // places. The pattern is built once and reused.
  static const QRegularExpression shape(QStringLiteral("^[A-Za-z]+(\\d+)?(?:\\.(\\d+))?"));
  const QRegularExpressionMatch match = shape.match(format);
  *width = match.hasMatch() ? match.captured(1).toInt() : 0;
  *decimals = match.hasMatch() ? match.captured(2).toInt() : 0;
}

// False for a kind of variable that has no rule.
bool rulesFor(Format format, const VariableFacts& facts, FormatRules* rules) {
  int type = TGenericField::None;
  switch (facts.kind) {
    case READSTAT_TYPE_STRING: type = TGenericField::String; break;
    case READSTAT_TYPE_INT8:
    case READSTAT_TYPE_INT16:
    case READSTAT_TYPE_INT32: type = TGenericField::Integer; break;
    case READSTAT_TYPE_FLOAT:
    case READSTAT_TYPE_DOUBLE: type = TGenericField::Real; break;
    // The long strings of newer STATA files are strings; SPSS has none of its own.
    case READSTAT_TYPE_STRING_REF: type = format == Format::Stata ? TGenericField::String : TGenericField::None; break;
    // The caller must not use `rules` after false; it still holds its defaults.
    default: return false;
  }
  if (format == Format::Stata) {
    rules->type = type;
    // The bytes the file gives each value; ReadStat counts a terminating byte after a string's
    // (a str20 comes as 21). A long string has no width of its own.
    const int width = static_cast<int>(facts.storageWidth);
    rules->length = facts.kind == READSTAT_TYPE_STRING ? qMax(0, width - 1) : width;
    rules->decimals = -1;
    return true;
  }
  int width = 0;
  int decimals = 0;
  printFormat(facts.format, &width, &decimals);
  // SPSS stores its numbers as doubles, so the print format decides the type: F8.2 stays Real with
  // length 8, while F3 becomes Integer with length 3. A missing format also counts as 0 places and
  // gives an Integer of length 0.
  rules->type = type == TGenericField::Real && decimals == 0 ? TGenericField::Integer : type;
  rules->length = width;
  rules->decimals = decimals;
  return true;
}

// Passed to ReadStat as the untyped context pointer and cast back in the handlers. It lives on the
// stack of read() and owns only `unsupported`; the other pointers belong to the caller.
struct Context {
  Format format;
  TDataImport* owner;
  StatLabelSets* sets;
  QList<TGenericField*>* variables;
  QString unsupported;
};

// ReadStat may give null for a format, name or label that is absent; that becomes a null QString.
QString fromBytes(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// Called once per value label. Labels of the same set name are gathered in one list, in the order
// they arrive.
int valueLabelHandler(const char* setName, readstat_value_t value, const char* label, void* context) {
  auto* reading = static_cast<Context*>(context);
  const QByteArray name(setName ? setName : "");
  auto set = reading->sets->value(name);
  if (!set) {
    set = std::make_shared<QList<StatLabelEntry>>();
    reading->sets->insert(name, set);
  }
  StatLabelEntry entry;
  switch (readstat_value_type(value)) {
    case READSTAT_TYPE_STRING:
      entry.kind = StatLabelEntry::Kind::Text;
      entry.text = QByteArray(readstat_string_value(value) ? readstat_string_value(value) : "");
      break;
    case READSTAT_TYPE_INT8: entry.integer = readstat_int8_value(value); break;
    case READSTAT_TYPE_INT16: entry.integer = readstat_int16_value(value); break;
    case READSTAT_TYPE_INT32: entry.integer = readstat_int32_value(value); break;
    case READSTAT_TYPE_FLOAT:
      entry.kind = StatLabelEntry::Kind::Real;
      entry.real = readstat_float_value(value);
      break;
    case READSTAT_TYPE_DOUBLE:
      entry.kind = StatLabelEntry::Kind::Real;
      entry.real = readstat_double_value(value);
      break;
    // A long-string reference has no number to show, so a fixed integer stands in for it.
    case READSTAT_TYPE_STRING_REF: entry.integer = -88; break;
    default:
      reading->unsupported = QStringLiteral("value label kind %1").arg(int(readstat_value_type(value)));
      return READSTAT_HANDLER_ABORT;
  }
  // An entry without a label is skipped, but its set has already been created and may stay empty.
  if (!label) return READSTAT_HANDLER_OK;
  entry.label = QByteArray(label);
  set->append(entry);
  return READSTAT_HANDLER_OK;
}

// The value text of an entry and whether it is a number, with SPSS's whole-number rule applied.
QString valueText(const StatLabelEntry& entry, Format format, int decimals, double* number) {
  switch (entry.kind) {
    case StatLabelEntry::Kind::Integer:
      *number = entry.integer;
      return QString::asprintf("%d", entry.integer);
    case StatLabelEntry::Kind::Real:
      // A value beyond a 32-bit integer keeps its decimal form rather than wrapping around.
      if (format == Format::Spss && decimals == 0 && std::fabs(entry.real) < 2147483648.0) {
        // The cast drops any fraction: under F1.0 the value 2.0 becomes "2", while under F8.2 it
        // takes the %f path and becomes "2.000000". The bound above keeps the cast inside the
        // 32-bit range, and a NaN fails that test too.
        const auto whole = static_cast<std::int32_t>(entry.real);
        *number = whole;
        return QString::asprintf("%d", whole);
      }
      *number = entry.real;
      return QString::asprintf("%f", entry.real);
    case StatLabelEntry::Kind::Text: break;
  }
  // `number` is left untouched for text, so the caller sets it beforehand and keeps text entries
  // out of the range.
  return QString::fromUtf8(entry.text);
}

// Builds one field in a fixed order: type and length from the rules, a default range from the
// length, then labels and a narrower range from the label set, if there is one.
int variableHandler(int, readstat_variable_t* variable, const char* setName, void* context) {
  auto* reading = static_cast<Context*>(context);
  const VariableFacts facts{readstat_variable_get_type(variable), readstat_variable_get_storage_width(variable),
                            fromBytes(readstat_variable_get_format(variable))};
  FormatRules rules;
  // Checked before the field is allocated, so an abort leaves no half-filled object behind.
  if (!rulesFor(reading->format, facts, &rules)) {
    reading->unsupported = QStringLiteral("variable kind %1").arg(int(facts.kind));
    return READSTAT_HANDLER_ABORT;
  }
  TGenericField* field = reading->format == Format::Stata ? static_cast<TGenericField*>(new TSTATAVariable(reading->owner))
                                                          : new TSPSSVariable(reading->owner);
  field->type = rules.type;
  field->name = fromBytes(readstat_variable_get_name(variable));
  field->label = fromBytes(readstat_variable_get_label(variable));
  field->length = rules.length;
  const bool numeric = rules.type == TGenericField::Integer || rules.type == TGenericField::Real;
  // SPSS strings get no default range; STATA strings do, as numbers do.
  if (reading->format == Format::Stata || facts.kind != READSTAT_TYPE_STRING) {
    field->minimum = QStringLiteral("0");
    // As many nines as the length: length 3 gives "999", and length 0 gives an empty maximum.
    field->maximum = QString(qMax(0, rules.length), QLatin1Char('9'));
  }
  // A variable may name no set, or one that was not collected; both give null and keep the default
  // range.
  const auto set = setName ? reading->sets->value(QByteArray(setName)) : nullptr;
  if (set) {
    // These start values also mark that no number was seen: if both stay unchanged, as in an empty
    // set, the tests below leave the default range alone.
    double lowest = 999999999;
    double highest = -999999999;
    for (const StatLabelEntry& entry : *set) {
      double number = 0;
      const QString text = valueText(entry, reading->format, rules.decimals, &number);
      if (numeric && entry.kind != StatLabelEntry::Kind::Text) {
        lowest = qMin(lowest, number);
        highest = qMax(highest, number);
      }
      // Each entry is written as value, blank, label, tab, so labels 1 = Yes and 2 = No give "1
      // Yes", a tab, "2 No" and a closing tab.
      field->valueLabels += text + QLatin1Char(' ') + QString::fromUtf8(entry.label) + QLatin1Char('\t');
    }
    // Labelled values replace the default range: an SPSS F1 field labelled 1 and 2 goes from 0-9
    // to 1-2. The limits are written with six significant digits.
    if (numeric && lowest < 999999999) field->minimum = QString::number(lowest, 'g', 6);
    if (numeric && highest > -999999999) field->maximum = QString::number(highest, 'g', 6);
  }
  reading->variables->append(field);
  return READSTAT_HANDLER_OK;
}

using Parse = readstat_error_t (*)(readstat_parser_t*, const char*, void*);

}  // namespace

StatFileReading::Result StatFileReading::read(Format format, TDataImport* owner, const QString& fileName,
                                              StatLabelSets* sets, QList<TGenericField*>* variables) {
  // Drops only this map's hold on the lists; a copied importer that shares them keeps its own.
  sets->clear();
  Context context{format, owner, sets, variables, QString()};
  const Parse parse = format == Format::Stata ? &readstat_parse_dta : &readstat_parse_sav;
  // ReadStat takes a char path, so the name is converted to the encoding the system uses for file
  // names. The array must outlive both passes.
  const QByteArray path = QFile::encodeName(fileName);
  std::unique_ptr<readstat_parser_t, void (*)(readstat_parser_t*)> labels(readstat_parser_init(), &readstat_parser_free);
  readstat_set_value_label_handler(labels.get(), &valueLabelHandler);
  parse(labels.get(), path.constData(), &context);
  labels.reset();
  Result result;
  // Stops before any field is made. The code is still 0 here, so callers have to look at
  // `unsupported` as well.
  if (!context.unsupported.isEmpty()) {
    result.unsupported = context.unsupported;
    return result;
  }
  std::unique_ptr<readstat_parser_t, void (*)(readstat_parser_t*)> fields(readstat_parser_init(), &readstat_parser_free);
  readstat_set_variable_handler(fields.get(), &variableHandler);
  result.code = parse(fields.get(), path.constData(), &context);
  if (result.code != READSTAT_OK)
    result.message = QString::fromUtf8(readstat_error_message(static_cast<readstat_error_t>(result.code)));
  // If variableHandler aborted, both this text and a code that is not 0 are set, and the fields
  // appended before the stop remain in `variables`.
  result.unsupported = context.unsupported;
  return result;
}
