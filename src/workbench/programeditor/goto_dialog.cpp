/*
 * Turns the typed text into a number for gotoLine and shows an information box when the field is
 * empty or a result message arrives.
 */
#include "goto_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "information_box.h"

GotoDialog::GotoDialog(QWidget* parent)
    : QDialog(parent), lineNumber(new QLineEdit), button(new QPushButton(QStringLiteral("Go"))) {
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new QLabel(tr("Line: ")));
  layout->addWidget(lineNumber);
  layout->addWidget(button);
  setWindowTitle(tr("Go To"));
  setFocusProxy(lineNumber);
  connect(button, &QPushButton::clicked, this, &GotoDialog::on_gotoButton_clicked);
}

void GotoDialog::on_gotoButton_clicked() {
  if (lineNumber->text().isEmpty()) {
    showInformationBox(this, tr("Go"), tr("Must enter a line number."));
    return;
  }
  // The dialog stays open after emitting. Text that is no decimal int, such as "abc", goes out as
  // 0.
  emit gotoLine(lineNumber->text().toInt(nullptr, 10));
}

void GotoDialog::onGotoResultReady(QString message) { showInformationBox(this, QStringLiteral("Go To"), message); }
