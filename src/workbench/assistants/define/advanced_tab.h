#pragma once

// The optional Advanced tab of the DEFINE assistant: the LIKE, DEFAULT, MISSING and NOTAPP clauses
// of the new variable. The language has no SENSITIVE clause, so its box stays hidden and its line
// is never written.

#include <QString>
#include <QWidget>

class DefineCentralWidget;
class QCheckBox;
class QLabel;
class QLineEdit;

class AdvancedTab : public QWidget {
  Q_OBJECT

 public:
  // `parent` is the DEFINE central form, which shows the help texts.
  explicit AdvancedTab(QWidget* parent);

  QString tabName() const { return objectName(); }
  bool isValid() const { return true; }
  // Non-empty values go into their fields; `sensitive` is ignored (see the class comment).
  void setValues(const QString& defaultValue, const QString& missing, const QString& notapp, const QString& sensitive,
                 const QString& like);
  // One line per filled field: default, missing, notapp, like.
  QString clausesText() const;

  QLineEdit* likeEdit() const { return leLikeVariable_; }
  QLineEdit* defaultEdit() const { return leDefault_; }
  QLineEdit* missingEdit() const { return leMissing_; }
  QLineEdit* notAppEdit() const { return leNotApp_; }

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DefineCentralWidget* centralForm_ = nullptr;
  QLineEdit* leLikeVariable_ = nullptr;
  QLineEdit* leDefault_ = nullptr;
  QLineEdit* leMissing_ = nullptr;
  QLineEdit* leNotApp_ = nullptr;
  QCheckBox* cbSensitive_ = nullptr;
  QLabel* lbSensitiveLimit_ = nullptr;
  QLineEdit* leSensitiveLimit_ = nullptr;
};

// The text of a DEFINE from the first whole word of the clause's keyword to its end, letter case
// kept; empty when the keyword does not occur.
QString defaultClause(const QString& text);
QString likeClause(const QString& text);
QString missingClause(const QString& text);
QString notappClause(const QString& text);
