/*
 * Keeps a style file's path in a line edit that may show it shortened, with the full path in the
 * tooltip. A chosen or typed path is shown once the file exists; a refused entry gives way to the
 * last accepted path.
 */
#include "style_file_field.h"

#include <QLineEdit>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "text/path_string.h"

namespace {

constexpr int kPointSize = 8;

}  // namespace

StyleFileField::StyleFileField(QLineEdit* edit, const QString& hint, const QString& refusal)
    : QObject(edit), edit_(edit), hint_(hint), refusal_(refusal) {
  edit_->setToolTip(hint_);
  connect(edit_, &QLineEdit::textEdited, this, &StyleFileField::onTextEdited);
  connect(edit_, &QLineEdit::editingFinished, this, &StyleFileField::onEditingFinished);
}

QString StyleFileField::fullPath() const {
  const QString text = edit_->text();
  // Dots mark a shortened text, whose full path only the tooltip holds.
  return text.contains(QStringLiteral("...")) ? edit_->toolTip() : text;
}

void StyleFileField::show(const QString& path) {
  // setText does not emit textEdited, so onTextEdited stays out of this.
  edit_->setText(vorxtext::getBetterPathString(path, edit_->width(), kPointSize));
  edit_->setCursorPosition(0);
  edit_->setToolTip(path);
}

void StyleFileField::offer(const QString& path) {
  if (path.isEmpty()) return;
  if (!UtilFile::fileExists(path)) {
    UtilForms::showErrorMessage(refusal_.arg(path));
    return;
  }
  accepted_ = path;
  show(path);
}

void StyleFileField::refit() {
  // The tooltip may hold the hint, which is no file to refit.
  if (edit_->text().isEmpty() || !UtilFile::fileExists(edit_->toolTip())) return;
  accepted_ = edit_->toolTip();
  show(accepted_);
}

void StyleFileField::setTexts(const QString& hint, const QString& refusal) {
  // Must be compared before hint_ is replaced.
  const bool showingHint = edit_->toolTip() == hint_;
  hint_ = hint;
  refusal_ = refusal;
  if (showingHint) edit_->setToolTip(hint_);
}

void StyleFileField::clear() {
  edit_->clear();
  edit_->setToolTip(hint_);
}

void StyleFileField::onTextEdited(const QString& text) {
  if (text.isEmpty())
    edit_->setToolTip(hint_);
  else if (UtilFile::fileExists(text))
    edit_->setToolTip(text);
}

void StyleFileField::onEditingFinished() {
  if (checking_ || edit_->text().isEmpty()) return;
  const QString path = fullPath();
  if (UtilFile::fileExists(path)) {
    accepted_ = path;
    show(path);
    return;
  }
  // The message takes the focus, which can emit editingFinished again; the flag prevents a second
  // message.
  checking_ = true;
  UtilForms::showErrorMessage(refusal_.arg(edit_->text()));
  if (accepted_.isEmpty())
    clear();
  else
    show(accepted_);
  checking_ = false;
}
