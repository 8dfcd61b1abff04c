/*
 * Fills a prompt request with the given parent and texts and hands it to the prompter, ignoring
 * the answer.
 */
#include "information_box.h"

#include "prompt/ui_prompter.h"

void showInformationBox(QWidget* parent, const QString& title, const QString& text) {
  PromptMessage request;
  request.icon = QMessageBox::Information;
  request.parent = parent;
  request.title = title;
  request.text = text;
  request.buttons = QMessageBox::Ok;
  uiPrompter().message(request);
}
