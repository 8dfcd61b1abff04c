/*
 * Tests typed names and, where a validate check with a message fails, shows the reason through
 * UtilForms before answering false. validateStringC and compare stay silent and leave any message
 * to the caller. No check calls another or keeps state, so a caller combines those it needs, and
 * showNameConflictMessage words the outcome of a duplicate check.
 */
#include "names/validate.h"

#include <QFile>
#include <QRegularExpression>

#include "forms/util_forms.h"
#include "prompt/ui_prompter.h"
#include "vorengine/reserved_words.h"

bool Validate::validateEmpty(const QString& text) {
  if (!text.trimmed().isEmpty()) return true;
  UtilForms::showInfoMessage(tr("The typed character string is empty"));
  return false;
}

bool Validate::validateName(const QString& text) {
  // Trimming serves this test only: the blank test below walks the text as typed, so " age" with
  // its leading blank is refused.
  if (vor::isReserved(text.toLower().trimmed().toStdString())) {
    UtilForms::showWarningMessage(tr("The typed character string is a Vortab reserved word"));
    return false;
  }
  for (const QChar c : text) {
    if (c.isSpace()) {
      UtilForms::showWarningMessage(tr("The typed character string contains blanks"));
      return false;
    }
  }
  return true;
}

bool Validate::validateNameWithSpace(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    UtilForms::showErrorMessage(tr("Empty string"));
    return false;
  }
  if (vor::isReserved(trimmed.toStdString())) {
    UtilForms::showErrorMessage(tr("Reserved word"));
    return false;
  }
  return true;
}

bool Validate::validateStringC(const QString& text) {
  static const QRegularExpression kStartsWithLetter("^[a-zA-Z][a-zA-Z0-9_]*");
  // The pattern has no end anchor: "x-1" passes, while "_x", "1x" and an empty text fail.
  return kStartsWithLetter.match(text).hasMatch();
}

bool Validate::compare(const QStringList& list, const QString& text) {
  const QString typed = text.trimmed();
  for (const QString& element : list)
    if (element.trimmed().compare(typed, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList Validate::getReservetWords() {
  QFile file(QStringLiteral(":/ReservetWords.txt"));
  // readLine keeps the line ending on each word, so look words up with compare, which trims both
  // sides; plain equality would miss them.
  QStringList words;
  if (!file.open(QIODevice::ReadOnly)) {
    PromptMessage request;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Error opening file");
    request.text = file.errorString();
    request.buttons = QMessageBox::Ok;
    uiPrompter().message(request);
    return words;
  }
  while (!file.atEnd()) words << QString::fromUtf8(file.readLine());
  return words;
}

void Validate::showNameConflictMessage(int kind, const QString& owner) {
  QString text;
  switch (kind) {
    case 1:
      text = tr("The typed character string has a length greater than 50");
      break;
    case 2:
      text = tr("The typed character string already exists as a group name of ") + owner;
      break;
    case 3:
      text = tr("The typed character string already exists and it is the entity ") + owner;
      break;
    case 4:
      text = tr("The typed character string already exists as entity alias of ") + owner;
      break;
    case 5:
      text = tr("The typed character string already exists as a variable name: ") + owner;
      break;
    case 6:
      text = tr("The typed character string already exists as variable alias of ") + owner;
      break;
    // Any other code, 0 included, leaves the text empty and the box still appears, so call this
    // only when there is a conflict to report.
    default:
      break;
  }
  UtilForms::showErrorMessage(text);
}
