/*
 * Turns a table of `FormTab` and `FormControl` entries into tabs of real widgets. The constructor
 * creates the widgets without texts and leaves those to `retranslateUi`, so the first display and
 * a later change of language take the same path. Object names tie the table to the widgets:
 * `control` finds a widget by its name, and a label carries that name with "_label" added.
 */
#include "prefs/form_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

FormPage::FormPage(const char* context, const QList<FormTab>& tabs, QWidget* parent)
    : QWidget(parent), context_(context), tabs_(tabs), tabWidget_(new QTabWidget(this)) {
  setObjectName(QString::fromLatin1(context));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabWidget_);
  for (const FormTab& tab : tabs_) {
    auto* page = new QWidget(tabWidget_);
    auto* form = new QFormLayout(page);
    for (const FormControl& entry : tab.controls) {
      QWidget* widget = nullptr;
      // A kind added to the enum needs a case here, because `widget` is used right after the
      // switch.
      switch (entry.kind) {
        case FormControl::Check: {
          auto* box = new QCheckBox(page);
          box->setChecked(entry.value != 0);
          widget = box;
          break;
        }
        case FormControl::Radio: {
          auto* button = new QRadioButton(page);
          // Radio buttons with the same parent exclude each other by default; without this,
          // checking one would clear the others on the tab.
          button->setAutoExclusive(false);
          button->setChecked(entry.value != 0);
          widget = button;
          break;
        }
        case FormControl::Spin: {
          auto* spin = new QSpinBox(page);
          // The range goes first: a new spin box ends at 99, so a value of 150 set before a
          // maximum of 200 would be cut to 99.
          spin->setRange(entry.minimum, entry.maximum);
          spin->setValue(entry.value);
          widget = spin;
          break;
        }
        case FormControl::Combo: {
          auto* combo = new QComboBox(page);
          // Empty items hold the places, so that the index below is valid before any text exists.
          for (int i = 0; i < entry.choices.size(); ++i) combo->addItem(QString());
          combo->setCurrentIndex(entry.value);
          widget = combo;
          break;
        }
        case FormControl::Button:
          widget = new QPushButton(page);
          break;
        case FormControl::Line:
          widget = new QLineEdit(page);
          break;
      }
      widget->setObjectName(QString::fromLatin1(entry.objectName));
      if (entry.kind == FormControl::Spin || entry.kind == FormControl::Combo || entry.kind == FormControl::Line) {
        auto* label = new QLabel(page);
        label->setObjectName(QString::fromLatin1(entry.objectName) + "_label");
        form->addRow(label, widget);
      } else {
        form->addRow(widget);
      }
    }
    tabWidget_->addTab(page, QString());
  }
  tabWidget_->setCurrentIndex(0);
  // During construction this runs `FormPage`'s own version, even where a derived class overrides
  // it.
  retranslateUi();
}

QString FormPage::translated(const char* text) const { return QCoreApplication::translate(context_, text); }

void FormPage::retranslateUi() {
  for (int t = 0; t < tabs_.size(); ++t) {
    tabWidget_->setTabText(t, translated(tabs_[t].title));
    for (const FormControl& entry : tabs_[t].controls) {
      QWidget* widget = control<QWidget>(entry.objectName);
      // An empty tool tip is not looked up in the translation; it just clears the tip.
      widget->setToolTip(*entry.toolTip ? translated(entry.toolTip) : QString());
      if (auto* label = findChild<QLabel*>(QString::fromLatin1(entry.objectName) + "_label"))
        label->setText(translated(entry.text));
      else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(translated(entry.text));
      // Texts are replaced in place, which keeps the selected index. Items beyond `choices`, such
      // as the language names `GeneralPage` adds, stay as they are.
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < entry.choices.size(); ++i) combo->setItemText(i, translated(entry.choices[i]));
    }
  }
}
