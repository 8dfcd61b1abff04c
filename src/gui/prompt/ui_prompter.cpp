/*
 * Answers each prompt request with one modal Qt dialog and hands its result straight back to the
 * caller. The prompter in use sits in a single static slot: installUiPrompter writes it and
 * uiPrompter reads it on every call, falling back to a built-in QtUiPrompter while the slot is
 * null. The slot has no lock, so it belongs to the GUI thread, like the dialogs themselves.
 */
#include "prompt/ui_prompter.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFontDialog>
#include <QInputDialog>

// Defined here rather than in the header, so the class has a non-inline virtual function and its
// vtable can be emitted with this source.
UiPrompter::~UiPrompter() = default;

QMessageBox::StandardButton QtUiPrompter::message(const PromptMessage& request) {
  QMessageBox box(request.parent);
  box.setIcon(request.icon);
  box.setWindowTitle(request.title);
  box.setTextFormat(request.textFormat);
  box.setText(request.text);
  box.setInformativeText(request.informativeText);
  box.setStandardButtons(request.buttons);
  // NoButton means no preference; QMessageBox then picks the default button by itself.
  if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
  if (!request.styleSheet.isEmpty()) box.setStyleSheet(request.styleSheet);
  const int result = box.exec();
  // exec() returns the value of the standard button pressed, and only standard buttons are put in
  // the box, so the cast is exact.
  return static_cast<QMessageBox::StandardButton>(result);
}

void QtUiPrompter::about(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::about(parent, title, text);
}

QString QtUiPrompter::openFileName(const PromptFile& request) {
  return QFileDialog::getOpenFileName(request.parent, request.caption, request.folder, request.filters,
                                      request.selectedFilter);
}

QStringList QtUiPrompter::openFileNames(const PromptFile& request) {
  return QFileDialog::getOpenFileNames(request.parent, request.caption, request.folder, request.filters,
                                       request.selectedFilter);
}

QString QtUiPrompter::saveFileName(const PromptFile& request) {
  return QFileDialog::getSaveFileName(request.parent, request.caption, request.folder, request.filters,
                                      request.selectedFilter);
}

QString QtUiPrompter::existingDirectory(const PromptFile& request) {
  // Uses only the parent, caption and folder; filters are ignored and selectedFilter is left
  // unwritten.
  return QFileDialog::getExistingDirectory(request.parent, request.caption, request.folder);
}

QString QtUiPrompter::item(const PromptInput& request, const QStringList& items, int current, bool editable,
                           bool* ok) {
  return QInputDialog::getItem(request.parent, request.title, request.label, items, current, editable, ok);
}

QString QtUiPrompter::text(const PromptInput& request, QLineEdit::EchoMode echo, const QString& value, bool* ok) {
  return QInputDialog::getText(request.parent, request.title, request.label, echo, value, ok);
}

int QtUiPrompter::integer(const PromptInput& request, int value, int minimum, int maximum, int step, bool* ok) {
  return QInputDialog::getInt(request.parent, request.title, request.label, value, minimum, maximum, step, ok);
}

double QtUiPrompter::doubleValue(const PromptInput& request, double value, double minimum, double maximum,
                                 int decimals, bool* ok) {
  return QInputDialog::getDouble(request.parent, request.title, request.label, value, minimum, maximum, decimals,
                                 ok);
}

QFont QtUiPrompter::font(bool* ok, const QFont& initial, QWidget* parent, const QString& title) {
  return QFontDialog::getFont(ok, initial, parent, title);
}

QColor QtUiPrompter::color(const QColor& initial, QWidget* parent, const QString& title) {
  return QColorDialog::getColor(initial, parent, title);
}

int QtUiPrompter::exec(QDialog* dialog) { return dialog->exec(); }

// The scheme test comes first, so a file or mailto address returns false without reaching the
// desktop. False can also mean that the desktop could not open a web address.
bool QtUiPrompter::openUrl(const QUrl& url) { return isWebUrl(url) && QDesktopServices::openUrl(url); }

bool isWebUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https");
}

namespace {

// Returns a reference to the pointer, so reader and writer share one slot. It is initialised on
// first use and can be called during static start-up.
UiPrompter*& installed() {
  static UiPrompter* prompter = nullptr;
  return prompter;
}

}  // namespace

// The slot is checked on each call, so a reference kept across installUiPrompter may still point
// to the earlier prompter.
UiPrompter& uiPrompter() {
  if (installed() != nullptr) return *installed();
  static QtUiPrompter standard;
  return standard;
}

void installUiPrompter(UiPrompter* prompter) { installed() = prompter; }
