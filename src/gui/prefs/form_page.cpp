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
    for (const FormControl& spec : tab.controls) {
      QWidget* widget = nullptr;
      switch (spec.kind) {
        case FormControl::Check: {
          auto* box = new QCheckBox(page);
          box->setChecked(spec.value != 0);
          widget = box;
          break;
        }
        case FormControl::Radio: {
          auto* button = new QRadioButton(page);
          button->setAutoExclusive(false);
          button->setChecked(spec.value != 0);
          widget = button;
          break;
        }
        case FormControl::Spin: {
          auto* spin = new QSpinBox(page);
          spin->setRange(spec.minimum, spec.maximum);
          spin->setValue(spec.value);
          widget = spin;
          break;
        }
        case FormControl::Combo: {
          auto* combo = new QComboBox(page);
          for (int i = 0; i < spec.choices.size(); ++i) combo->addItem(QString());
          combo->setCurrentIndex(spec.value);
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
      widget->setObjectName(QString::fromLatin1(spec.objectName));
      if (spec.kind == FormControl::Spin || spec.kind == FormControl::Combo || spec.kind == FormControl::Line) {
        auto* label = new QLabel(page);
        label->setObjectName(QString::fromLatin1(spec.objectName) + "_label");
        form->addRow(label, widget);
      } else {
        form->addRow(widget);
      }
    }
    tabWidget_->addTab(page, QString());
  }
  tabWidget_->setCurrentIndex(0);
  retranslateUi();
}

QString FormPage::translated(const char* text) const { return QCoreApplication::translate(context_, text); }

void FormPage::retranslateUi() {
  for (int t = 0; t < tabs_.size(); ++t) {
    tabWidget_->setTabText(t, translated(tabs_[t].title));
    for (const FormControl& spec : tabs_[t].controls) {
      QWidget* widget = control<QWidget>(spec.objectName);
      widget->setToolTip(*spec.toolTip ? translated(spec.toolTip) : QString());
      if (auto* label = findChild<QLabel*>(QString::fromLatin1(spec.objectName) + "_label"))
        label->setText(translated(spec.text));
      else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(translated(spec.text));
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < spec.choices.size(); ++i) combo->setItemText(i, translated(spec.choices[i]));
    }
  }
}
