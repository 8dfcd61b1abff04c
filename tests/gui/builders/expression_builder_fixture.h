#pragma once

// A small dictionary snapshot for the expression builder's tests, and the builder opened on it.

#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QtTest/QtTest>

#include "builders/expression_builder.h"
#include "builders/expression_snapshot.h"

namespace builderfixture {

// COUNTRY (no variables); PROV with the STRING PROVCODE ("01", and a code holding a double
// quote); PERSON with, in dictionary order, SEX (tag 3, labelled 1 and 2), AGE (tag 1), NAME
// (STRING, tag 2, two codes) and "A B" (tag 4), a name no command can carry; HOUSEHOLD without
// variables.
inline ExpressionEntityList census() {
  ExpressionEntity country{"COUNTRY", "Country", {}};
  ExpressionEntity prov{"PROV", "Province", {}};
  prov.variables = {
      {"PROVCODE", "Province code", 1, "PROV", VAR_TYPE_STRING, {{"01", "Capital"}, {"0\"2", "Quoted"}}},
      {"PROVNAME", "Province name", 2, "PROV", VAR_TYPE_STRING, {}},
  };
  ExpressionEntity person{"PERSON", "Person", {}};
  person.variables = {
      {"SEX", "Sex", 3, "PERSON", VAR_TYPE_INTEGER, {{"1", "Male"}, {"2", "Female"}}},
      {"AGE", "Years of age", 1, "PERSON", VAR_TYPE_INTEGER, {}},
      {"NAME", "First name", 2, "PERSON", VAR_TYPE_STRING, {{"Ana", "Ana"}, {"Luz", "Luz"}}},
      {"A B", "Bad name", 4, "PERSON", VAR_TYPE_INTEGER, {}},
  };
  ExpressionEntity household{"HOUSEHOLD", "Household", {}};
  return {country, prov, person, household};
}

// Rows of the fixture.
enum EntityRow { kCountry = 0, kProv = 1, kPerson = 2, kHousehold = 3 };

// The builder on `text` over the fixture, shown; deleted at the end of the scope unless it closed.
class Opened {
 public:
  explicit Opened(const QString& text = QString()) : builder_(new ExpressionBuilder(text)) {
    builder_->setEntityList(census());
    builder_->show();
    ok_ = QTest::qWaitForWindowExposed(builder_);
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  ~Opened() { delete builder_.data(); }

  bool exposed() const { return ok_; }
  ExpressionBuilder* operator->() const { return builder_.data(); }
  ExpressionBuilder* get() const { return builder_.data(); }
  bool alive() const { return !builder_.isNull(); }

  QPlainTextEdit* box() const { return builder_->findChild<QPlainTextEdit*>("tvExpression"); }
  QString text() const { return box()->toPlainText(); }
  QListView* entities() const { return builder_->findChild<QListView*>("lvEntities"); }
  QListView* variables() const { return builder_->findChild<QListView*>("lvVariables"); }
  QListView* categories() const { return builder_->findChild<QListView*>("lvCategories"); }

 private:
  QPointer<ExpressionBuilder> builder_;
  bool ok_ = false;
};

inline QStringList rows(QListView* view) {
  QStringList texts;
  for (int row = 0; row < view->model()->rowCount(); ++row)
    texts << view->model()->index(row, 0).data(Qt::DisplayRole).toString();
  return texts;
}

inline QPoint centreOf(QListView* view, int row) { return view->visualRect(view->model()->index(row, 0)).center(); }

inline void click(QListView* view, int row) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, row));
}

inline void doubleClick(QListView* view, int row) {
  click(view, row);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, row));
}

}  // namespace builderfixture
