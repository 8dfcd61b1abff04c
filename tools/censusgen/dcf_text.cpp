// The CSPro dictionary of census.dat: record type in column 1 ('1' household, '2' member; the
// engine reads record-type values as numbers), the identification items on every line, then the
// items of each record. Positions and lengths count UTF-16 code units.
#include "descriptions.h"

namespace censusgen {
namespace {

// A special code as a value line writes it: whole codes without a decimal point.
std::string codeText(double code) {
  const auto whole = static_cast<long long>(code);
  return static_cast<double>(whole) == code ? std::to_string(whole) : std::to_string(code);
}

void item(std::string& out, const Item& item) {
  out += "[Item]\nLabel=" + item.label + "\nName=" + item.name + "\nStart=" + std::to_string(item.start) +
         "\nLen=" + std::to_string(item.length) + "\n";
  if (item.kind == ItemKind::Code || item.kind == ItemKind::Text) out += "DataType=Alpha\n";
  if (item.decimals > 0) out += "Decimal=" + std::to_string(item.decimals) + "\nDecimalChar=Yes\n";
  out += "\n";
  if (item.valueLabels.empty() && !item.notapp && !item.missing) return;
  out += "[ValueSet]\nLabel=" + item.label + "\nName=" + item.name + "_VS1\n";
  // A special value is its value line followed by the mark of its kind; one without a label of its
  // own (FACTOR's) still has its line.
  bool notappWritten = false;
  bool missingWritten = false;
  for (const auto& [value, label] : item.valueLabels) {
    out += "Value=" + value + ";" + label + "\n";
    const bool numeric = item.kind != ItemKind::Code && item.kind != ItemKind::Text;
    const double code = numeric ? std::stod(value) : 0.0;
    if (numeric && item.notapp && *item.notapp == code) {
      out += "Name=NOTAPPL,Special\n";
      notappWritten = true;
    } else if (numeric && item.missing && *item.missing == code) {
      out += "Name=MISSING,Special\n";
      missingWritten = true;
    }
  }
  if (item.notapp && !notappWritten) out += "Value=" + codeText(*item.notapp) + "\nName=NOTAPPL,Special\n";
  if (item.missing && !missingWritten) out += "Value=" + codeText(*item.missing) + "\nName=MISSING,Special\n";
  out += "\n";
}

void record(std::string& out, const Record& record) {
  out += "[Record]\nLabel=" + record.label + "\nName=" + record.name + "\nRecordTypeValue='" + record.typeValue +
         "'\nRecordLen=" + std::to_string(record.length) + "\n\n";
  for (const auto& i : record.items) item(out, i);
}

}  // namespace

std::string dcfText(const Layout& layout) {
  std::string out =
      "[Dictionary]\nLabel=Synthetic census\nName=CENSUS\nRecordTypeStart=1\nRecordTypeLen=1\n"
      "Positions=Absolute\nZeroFill=No\nDecimalChar=Yes\n\n"
      "[Level]\nLabel=Census\nName=CENSUS_LEVEL\n\n[IdItems]\n\n";
  for (const auto& i : layout.ids) item(out, i);
  record(out, layout.household);
  record(out, layout.member);
  return out;
}

}  // namespace censusgen
