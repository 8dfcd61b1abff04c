/*
 * Supports thematic maps: it sorts attribute texts into class ranges, turns a class table into
 * mapping data and runs a program for its output. The two class lookups share one range search and
 * answer -1 for a text that is no acceptable number or fits no range. Number texts are read in the
 * C locale, so the user's language does not change the class. runProgram also needs the project's
 * dictionary and reports what went wrong as text instead of throwing the session's standard
 * exceptions on.
 */
#include "util_maps.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QTableWidget>

#include <cmath>
#include <exception>
#include <iostream>

#include "maps_logging.h"
#include "output_result.h"
#include "output_result_builder.h"
#include "spc_errors_listener.h"
#include "tfrm_project.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/session.h"

#include "classification_ranges.h"
#include "shape_source.h"
#include "shape_text.h"

namespace {

// Both ends belong to a range and the first match wins: with ranges 0 to 10 and 10 to 20, the
// value 10 gives 0. A value in a gap between ranges gives -1.
int rangeHolding(double value, const QList<QPair<double, double>>& ranges) {
  for (int i = 0; i < ranges.size(); ++i)
    if (ranges[i].first <= value && value <= ranges[i].second) return i;
  return -1;
}

// The raw names are decoded before comparing, since the wanted name is already decoded text. The
// first of several equal names wins, and -1 means there is none.
int fieldIndex(const std::vector<std::string>& fieldNames, const QString& name) {
  for (size_t i = 0; i < fieldNames.size(); ++i)
    if (decodeShapeText(fieldNames[i]) == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The names are translated at each call, so a list fetched after a language change is in the new
// language.
QStringList UtilMaps::methodNames() {
  return {QCoreApplication::translate("UtilMaps", "Equal Intervals"), QCoreApplication::translate("UtilMaps", "Quantiles"),
          QCoreApplication::translate("UtilMaps", "Unique Values")};
}

QStringList UtilMaps::indicatorNames() {
  return {QStringLiteral("-"),
          QCoreApplication::translate("UtilMaps", "Minority"),
          QCoreApplication::translate("UtilMaps", "Majority"),
          QCoreApplication::translate("UtilMaps", "Majority weight"),
          QCoreApplication::translate("UtilMaps", "Weight difference"),
          QCoreApplication::translate("UtilMaps", "Absolute difference"),
          QCoreApplication::translate("UtilMaps", "Minority percentage")};
}

// With ranges 0 to 10 and 11 to 20, "12" gives class 1, while "12.5" and an empty text are not
// acceptable integers and give -1.
int UtilMaps::classOfInteger(const QString& text, const QList<QPair<double, double>>& ranges) {
  QIntValidator validator;
  validator.setLocale(QLocale::c());
  QString input = text;
  // The validator takes its text by non-const reference and may change it, so it gets a copy.
  int position = 0;
  if (validator.validate(input, position) != QValidator::Acceptable) return -1;
  bool ok = false;
  const int value = QLocale::c().toInt(text, &ok);
  return ok ? rangeHolding(value, ranges) : -1;
}

// Works like classOfInteger but rounds before the search, so that a value does not drop into the
// gap between two ranges: with 0 decimals and ranges 0 to 10 and 11 to 20, 10.4 becomes 10 and
// gives class 0.
int UtilMaps::classOfReal(const QString& text, const QList<QPair<double, double>>& ranges, int decimals) {
  QDoubleValidator validator;
  validator.setLocale(QLocale::c());
  QString input = text;
  int position = 0;
  if (validator.validate(input, position) != QValidator::Acceptable) return -1;
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? rangeHolding(roundToDecimals(value, decimals), ranges) : -1;
}

// An unknown name gives 0, the same answer as a field without decimals; isRealField therefore
// needs no separate answer for it.
int UtilMaps::fieldDecimals(const ShapeSource& table, const std::vector<std::string>& fieldNames, const QString& name) {
  const int index = fieldIndex(fieldNames, name);
  return index < 0 ? 0 : table.fieldDecimals(index);
}

// The number of decimals decides, not the field's type: a numeric field with 0 decimals counts as
// not real.
bool UtilMaps::isRealField(const ShapeSource& table, const std::vector<std::string>& fieldNames, const QString& name) {
  return fieldIndex(fieldNames, name) >= 0 && fieldDecimals(table, fieldNames, name) != 0;
}

MappingAreaEntry UtilMaps::makeAreaEntry(const QPair<QString, QString>& area, const QPair<QBrush, QString>& klass) {
  return {area.first, area.second, klass.first, klass.second};
}

QPair<QBrush, QString> UtilMaps::makeSolidEntry(const QColor& colour, const QString& text) {
  return qMakePair(QBrush(colour, Qt::SolidPattern), text);
}

// Makes one class from each table row, in row order, so rows and texts stay the same length. A
// table without rows gives null.
std::shared_ptr<MappingData> UtilMaps::buildMappingData(const QTableWidget& table, std::shared_ptr<MapFieldValues> values,
                                                        std::shared_ptr<ClassificationRanges> ranges, bool isReal,
                                                        const QColor& noDataColour, int decimals) {
  if (table.rowCount() == 0) return nullptr;
  QList<MappingClassRow> rows;
  QStringList texts;
  QString trace;
  for (int row = 0; row < table.rowCount(); ++row) {
    QBrush brush;
    QString text;
    // Cells are told apart by content, not by column: a cell with text sets the class text, an
    // empty one sets the brush from its background. An empty coloured cell followed by "0 - 10"
    // gives that colour and that text. When several cells of one sort occur, the last one counts.
    for (int column = 0; column < table.columnCount(); ++column) {
      const QTableWidgetItem* item = table.item(row, column);
      const QString cell = item != nullptr ? item->text() : QString();
      if (!cell.isEmpty()) {
        text = cell;
        trace += cell + ",";
      } else {
        // A cell without an item also counts as empty and resets the brush to one that paints
        // nothing.
        brush = item != nullptr ? item->background() : QBrush();
      }
    }
    rows.append({brush, text, QString(), QString()});
    texts.append(text);
  }
  qCDebug(lcWorkbenchMaps) << "classes" << trace;
  return std::make_shared<MappingData>(std::move(values), rows, texts, std::move(ranges), isReal, noDataColour, decimals);
}

// Compiles and runs the program in a new session and returns its first output, or null with the
// reason in failure.
std::shared_ptr<OutputResult> UtilMaps::runProgram(const QString& program, QString* failure) {
  QString reason;
  std::shared_ptr<OutputResult> result;
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  if (!dictionary) {
    reason = QCoreApplication::translate("UtilMaps", "Select at least one dictionary");
    qCDebug(lcWorkbenchMaps).noquote() << reason;
  } else {
    TVorSpcErrorsListenerImpl listener;
    std::shared_ptr<TVorSession> session;
    try {
      session = vor::makeDefaultSession(dictionary);
      session->setErrorsListener(&listener);
      session->setCallback(nullptr);
      session->compileText(program.toStdString());
      session->run(nullptr);
      const std::vector<TVorOutput*>& outputs = session->outputs();
      // Outputs after the first are not used. The result takes ownership of the object the builder
      // returns, and a null from the builder is explained by its error text.
      if (outputs.empty()) {
        reason = QCoreApplication::translate("UtilMaps", "The program gave no output");
      } else {
        OutputResultBuilder builder;
        result.reset(builder.buildOutputResult(outputs.front(), session, {0, 1, 2, 3}, 0));
        if (!result) reason = QString::fromStdString(builder.errorText());
      }
    } catch (const std::exception& e) {
      // A result that was already set is dropped, so an exception cannot return both a result and
      // a reason. The listener's first error is preferred to the text of the exception.
      result.reset();
      reason = !listener.errors().empty() ? QString::fromStdString(listener.errors().front().text)
                                          : QString::fromStdString(vor::exceptionText(e));
      std::cout << "Error: " << e.what() << std::endl;
    }
    // The listener is local to this block, while the session is shared and was handed to the
    // builder. It is detached on success and after an exception alike, so that the session keeps
    // no pointer to a destroyed listener.
    if (session) session->setErrorsListener(nullptr);
  }
  // Written on success too, where it clears the caller's text. A caller that does not want the
  // reason may pass null.
  if (failure != nullptr) *failure = reason;
  return result;
}
