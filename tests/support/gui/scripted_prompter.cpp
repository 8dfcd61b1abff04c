/*
 * Stands in for the real boxes and dialogs: each override packs its request into a RecordedPrompt,
 * hands it to take(), and converts the queued QVariant to its own return type. Answers are used
 * strictly in the order they were queued, whatever the kind of prompt, so a test must queue them
 * in the order the code under test will ask. Nothing compares an answer's type with the prompt; a
 * value that can't be converted comes out as the type's default. Checks and fills run
 * synchronously inside the prompt call.
 */
#include "scripted_prompter.h"

#include <QtTest/QtTest>

namespace vortest::gui {

void ScriptedPrompter::answer(const QVariant& value, Check check) { answers_.push_back({value, {}, std::move(check)}); }

void ScriptedPrompter::answerDialog(Fill fill, Check check) {
  answers_.push_back({QVariant(), std::move(fill), std::move(check)});
}

void ScriptedPrompter::reset() {
  prompts_.clear();
  answers_.clear();
}

// The prompt is recorded before the queue is looked at, so an unexpected one also shows up in
// prompts().
bool ScriptedPrompter::take(const RecordedPrompt& prompt, Answer& answer) {
  prompts_.append(prompt);
  if (answers_.empty()) {
    const QString what = "unexpected prompt: " + prompt.kind + " \"" + prompt.title + "\" \"" + prompt.text + "\"";
    // qFail marks the test as failed but returns normally, so the code under test keeps running
    // and each override still has to give a harmless answer.
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    return false;
  }
  // The answer leaves the queue before its check runs, so a check sees answersLeft() without it
  // and may queue further answers itself.
  answer = std::move(answers_.front());
  answers_.pop_front();
  if (answer.check) answer.check(prompt);
  return true;
}

RecordedPrompt ScriptedPrompter::filePrompt(const QString& kind, const PromptFile& request) {
  RecordedPrompt prompt;
  prompt.kind = kind;
  prompt.parent = request.parent;
  prompt.title = request.caption;
  prompt.folder = request.folder;
  prompt.filters = request.filters;
  return prompt;
}

QMessageBox::StandardButton ScriptedPrompter::message(const PromptMessage& request) {
  RecordedPrompt prompt;
  prompt.kind = "message";
  prompt.parent = request.parent;
  prompt.icon = request.icon;
  prompt.title = request.title;
  prompt.text = request.text;
  prompt.informativeText = request.informativeText;
  prompt.textFormat = request.textFormat;
  prompt.buttons = request.buttons;
  prompt.defaultButton = request.defaultButton;
  prompt.styleSheet = request.styleSheet;
  Answer answer;
  if (!take(prompt, answer)) return QMessageBox::Cancel;
  // The button travels as an int; a null QVariant converts to 0, which is NoButton.
  return static_cast<QMessageBox::StandardButton>(answer.value.toInt());
}

void ScriptedPrompter::about(QWidget* parent, const QString& title, const QString& text) {
  RecordedPrompt prompt;
  prompt.kind = "about";
  prompt.parent = parent;
  prompt.title = title;
  prompt.text = text;
  Answer answer;
  // There is nothing to return, yet an about box still uses up one queued answer, so a test must
  // queue one for it.
  take(prompt, answer);
}

QString ScriptedPrompter::openFileName(const PromptFile& request) {
  Answer answer;
  // The conditional runs take() first, so `answer` is filled before its value is read; a null
  // value gives an empty string, as a cancelled chooser does.
  return take(filePrompt("openFileName", request), answer) ? answer.value.toString() : QString();
}

QStringList ScriptedPrompter::openFileNames(const PromptFile& request) {
  Answer answer;
  return take(filePrompt("openFileNames", request), answer) ? answer.value.toStringList() : QStringList();
}

QString ScriptedPrompter::saveFileName(const PromptFile& request) {
  Answer answer;
  return take(filePrompt("saveFileName", request), answer) ? answer.value.toString() : QString();
}

QString ScriptedPrompter::existingDirectory(const PromptFile& request) {
  Answer answer;
  return take(filePrompt("existingDirectory", request), answer) ? answer.value.toString() : QString();
}

namespace {

RecordedPrompt inputPrompt(const QString& kind, const PromptInput& request) {
  RecordedPrompt prompt;
  prompt.kind = kind;
  prompt.parent = request.parent;
  prompt.title = request.title;
  prompt.text = request.label;
  return prompt;
}

// Whether an input prompt was accepted: an answer was left and it is not null.
bool accepted(bool taken, const QVariant& value, bool* ok) {
  // Only a null QVariant cancels: a queued 0 is an accepted answer and sets `ok` to true.
  const bool yes = taken && !value.isNull();
  if (ok != nullptr) *ok = yes;
  return yes;
}

}  // namespace

QString ScriptedPrompter::item(const PromptInput& request, const QStringList& items, int, bool, bool* ok) {
  RecordedPrompt prompt = inputPrompt("item", request);
  prompt.items = items;
  Answer answer;
  const bool taken = take(prompt, answer);
  // The answer isn't looked up in `items`; a test that cares can compare it with the recorded list
  // in its check.
  return accepted(taken, answer.value, ok) ? answer.value.toString() : QString();
}

QString ScriptedPrompter::text(const PromptInput& request, QLineEdit::EchoMode, const QString&, bool* ok) {
  Answer answer;
  const bool taken = take(inputPrompt("text", request), answer);
  return accepted(taken, answer.value, ok) ? answer.value.toString() : QString();
}

int ScriptedPrompter::integer(const PromptInput& request, int value, int, int, int, bool* ok) {
  Answer answer;
  const bool taken = take(inputPrompt("integer", request), answer);
  // A cancelled prompt gives back the starting value, so only `ok` tells it from an accepted one.
  // The range isn't applied: a queued 500 is returned even when the maximum is 100.
  return accepted(taken, answer.value, ok) ? answer.value.toInt() : value;
}

double ScriptedPrompter::doubleValue(const PromptInput& request, double value, double, double, int, bool* ok) {
  Answer answer;
  const bool taken = take(inputPrompt("doubleValue", request), answer);
  return accepted(taken, answer.value, ok) ? answer.value.toDouble() : value;
}

QFont ScriptedPrompter::font(bool* ok, const QFont& initial, QWidget* parent, const QString& title) {
  RecordedPrompt prompt;
  prompt.kind = "font";
  prompt.parent = parent;
  prompt.title = title;
  Answer answer;
  const bool taken = take(prompt, answer);
  return accepted(taken, answer.value, ok) ? answer.value.value<QFont>() : initial;
}

QColor ScriptedPrompter::color(const QColor&, QWidget* parent, const QString& title) {
  RecordedPrompt prompt;
  prompt.kind = "color";
  prompt.parent = parent;
  prompt.title = title;
  Answer answer;
  // There is no `ok` flag here, so cancelling shows as an invalid QColor, which a null answer also
  // converts to.
  return take(prompt, answer) ? answer.value.value<QColor>() : QColor();
}

int ScriptedPrompter::exec(QDialog* dialog) {
  RecordedPrompt prompt;
  prompt.kind = "exec";
  prompt.parent = dialog;
  prompt.title = dialog->windowTitle();
  Answer answer;
  if (!take(prompt, answer)) return QDialog::Rejected;
  // The dialog is never shown or run: the check has already seen it, then the fill works on its
  // widgets and its return value becomes the result. Without a fill, the queued value serves as
  // the result code.
  if (answer.fill) return answer.fill(dialog);
  return answer.value.toInt();
}

bool ScriptedPrompter::openUrl(const QUrl& url) {
  RecordedPrompt prompt;
  prompt.kind = "openUrl";
  prompt.url = url;
  Answer answer;
  // take() stands first so that every URL is recorded and uses up an answer; one that isWebUrl
  // refuses gives false even when true was queued.
  return take(prompt, answer) && isWebUrl(url) && answer.value.toBool();
}

}  // namespace vortest::gui
