/*
 * Formats a number held as decimal text for display, working on its digits and not on a double, so
 * no binary rounding error creeps in. numberMarks() settles the separators, and formatNumberText()
 * checks the text, rounds it, groups the integer part and drops a fraction of zeros.
 */
#include "result_table_builder.h"

namespace {

// Adds one to the last digit of a digit string, carrying; "99" becomes "100".
std::string raisedByOne(std::string digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

std::string grouped(const std::string& integer, const QString& separator) {
  std::string out;
  const std::string sep = separator.toStdString();
  // The leading group takes the one or two digits left over: "1234567" becomes "1", "234", "567".
  // With six digits it is empty, and no separator is put in front.
  const std::size_t head = integer.size() % 3;
  out = integer.substr(0, head);
  for (std::size_t i = head; i < integer.size(); i += 3) {
    if (!out.empty()) out += sep;
    out += integer.substr(i, 3);
  }
  return out;
}

}  // namespace

NumberMarks numberMarks(const QLocale& locale, std::int32_t separatorCode) {
  NumberMarks marks{locale.groupSeparator(), locale.decimalPoint()};
  const QString chosen = separatorCode == 0 ? QString(" ") : separatorCode == 1 ? QString("'")
                         : separatorCode == 2 ? QString(",") : QString();
  // A group mark equal to the decimal point would make numbers ambiguous, so a comma chosen in a
  // decimal-comma locale leaves the locale's own separator. Other codes keep it too.
  if (!chosen.isEmpty() && chosen != marks.point) marks.group = chosen;
  return marks;
}

// `text` and `total` are only ever set to true here, so the caller must clear them first. With one
// decimal and a comma as group mark, "-1234.567" becomes "- 1,234.6".
QString formatNumberText(const std::string& value, std::int32_t decimals, const NumberMarks& marks, bool& text,
                         bool& total) {
  if (value.empty()) return QString();
  const bool negative = value.front() == '-';
  const std::string body = negative ? value.substr(1) : value;
  // A lone "-" is an empty cell as the console prints it, aligned with the numbers.
  if (body.empty()) return QString::fromStdString(value);
  std::size_t point = std::string::npos;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '.' && point == std::string::npos) {
      point = i;
      continue;
    }
    if (c == '.') return QString::fromStdString(value);
    text = true;
    if (body == "__tot__") total = true;
    return QString::fromStdString(value);
  }
  std::string integer = body.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : body.substr(point + 1);
  const auto kept = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
  if (fraction.size() > kept) {
    const bool raise = fraction[kept] >= '5';
    fraction.resize(kept);
    if (raise) {
      // Rounding carries into the integer part: 1.96 to one decimal is 2.
      const std::string digits = raisedByOne(integer + fraction);
      // Split from the right, because the carry can add a digit: 99.96 to one decimal raises "999"
      // to "1000", giving "100" and "0".
      integer = digits.substr(0, digits.size() - kept);
      fraction = digits.substr(digits.size() - kept);
    }
  }
  std::string out = negative ? "- " : "";
  out += grouped(integer, marks.group);
  if (fraction.find_first_not_of('0') != std::string::npos) out += marks.point.toStdString() + fraction;
  return QString::fromStdString(out);
}
