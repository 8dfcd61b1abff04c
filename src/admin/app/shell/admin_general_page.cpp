/*
 * Regroups the controls of a shared settings form into titled boxes inside a scroll area. The
 * table of controls goes to the base class; the constructor then finds the finished controls by
 * object name and moves them into new layouts. Each box is recorded with its untranslated title,
 * so that a change of language can set the titles again.
 */
#include "admin_general_page.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "prompt/ui_prompter.h"

namespace {

// The constructor looks the controls up by the object names given here, so a renamed entry has to
// be renamed there too. The colour names carry no translation mark and stay as written.
const QList<FormTab> kTabs{
    {QT_TRANSLATE_NOOP("GeneralPage", "Start"),
     {{FormControl::Combo, "cbLanguage", QT_TRANSLATE_NOOP("GeneralPage", "Select Language:"),
       QT_TRANSLATE_NOOP("GeneralPage", "Change the working language")},
      {FormControl::Check, "checkBox", QT_TRANSLATE_NOOP("GeneralPage", "Show splash form on startup"),
       QT_TRANSLATE_NOOP("GeneralPage", "Mark if you want to show this window when the programs start")},
      {FormControl::Check, "checkBox_2", QT_TRANSLATE_NOOP("GeneralPage", "Show Tips and Tricks form on startup"),
       QT_TRANSLATE_NOOP("GeneralPage", "Mark if you want to show the TipsTricks window when the program starts")},
      {FormControl::Line, "leOutputDirectory", "",
       QT_TRANSLATE_NOOP("GeneralPage", "Define the directory in which, by default, all the files will be saved and "
                                        "all the temporary files will be created.")},
      {FormControl::Button, "pbOutputDirectory", "...",
       QT_TRANSLATE_NOOP("GeneralPage", "Search for the Output folder")},
      {FormControl::Combo, "cbMenuColors", QT_TRANSLATE_NOOP("GeneralPage", "Menu Colors:"),
       QT_TRANSLATE_NOOP("GeneralPage", "Change the main menu color scheme"),
       {"Mirtel Green", "Great Silver", "Baby Crusto", "Dark Guru", "De la Brisque", "Gold Feather", "Vortab 7",
        "Vino Tesal"},
       0, 99, 6},
      {FormControl::Spin, "sbMaxLastFiles",
       QT_TRANSLATE_NOOP("GeneralPage", "Maximum number of files in the button list"), "", {}, 0, 99, 10},
      {FormControl::Button, "pbInitialSettings", QT_TRANSLATE_NOOP("GeneralPage", "Initial Settings"),
       QT_TRANSLATE_NOOP("GeneralPage", "Restore all the preference values to the installation system settings")}}}};

// A labelled control of `form` as one row: its label (if the form gave it one) and the control.
QHBoxLayout* row(QWidget* form, const char* name) {
  auto* layout = new QHBoxLayout;
  // The label is found by the control's name plus a suffix: "cbLanguage" goes with
  // "cbLanguage_label".
  if (auto* label = form->findChild<QLabel*>(QString::fromLatin1(name) + "_label")) layout->addWidget(label);
  layout->addWidget(form->findChild<QWidget*>(QString::fromLatin1(name)));
  // The stretch takes the spare width, so the control is not pulled across the whole row.
  layout->addStretch(1);
  return layout;
}

}  // namespace

AdminGeneralPage::AdminGeneralPage(GeneralPageBinding& binding, QWidget* parent)
    : GeneralPage(binding, kTabs, parent) {
  // The shared form lays the controls out in one column; this page groups them as the tool shows
  // them, in a scroll area, so that each group keeps its height in a small work area.
  QWidget* tab = findChild<QTabWidget*>()->widget(0);
  // A widget accepts no second layout while it still has one, so the old one has to go first.
  // Deleting it leaves the controls alive as children of the tab, where they can still be found.
  delete tab->layout();
  auto* scroll = new QScrollArea(tab);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  (new QVBoxLayout(tab))->addWidget(scroll);
  // Has no parent until setWidget() below. Until then a control moved into it is outside this
  // page's object tree and findChild() no longer finds it, so each control must be looked up and
  // adjusted before it is added to a layout.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  QGroupBox* language = group(QT_TRANSLATE_NOOP("GeneralPage", "Application Language"), page);
  (new QVBoxLayout(language))->addLayout(row(this, "cbLanguage"));
  layout->addWidget(language);

  QGroupBox* startup = group(QT_TRANSLATE_NOOP("GeneralPage", "On Startup"), page);
  auto* startupLayout = new QVBoxLayout(startup);
  QGroupBox* presentation = group(QT_TRANSLATE_NOOP("GeneralPage", "Presentation"), startup);
  auto* presentationLayout = new QVBoxLayout(presentation);
  presentationLayout->addWidget(findChild<QWidget*>("checkBox"));
  presentationLayout->addWidget(findChild<QWidget*>("checkBox_2"));
  startupLayout->addWidget(presentation);

  QGroupBox* output = group(QT_TRANSLATE_NOOP("GeneralPage", "Output Directory"), startup);
  auto* outputLayout = new QHBoxLayout(output);
  auto* folder = findChild<QLineEdit*>("leOutputDirectory");
  auto* choose = findChild<QPushButton*>("pbOutputDirectory");
  choose->setMaximumSize(29, 29);
  // The title of the box replaces the form's own label. If the form made none, the lookup gives
  // null and the delete does nothing.
  delete findChild<QLabel*>("leOutputDirectory_label");
  outputLayout->addWidget(folder, 1);
  outputLayout->addWidget(choose);
  startupLayout->addWidget(output);
  connect(choose, &QPushButton::clicked, this, &AdminGeneralPage::onChooseOutputDirectory);

  // A null title stands for a box without a heading; retranslateUi() turns it into an empty
  // string.
  QGroupBox* colours = group(nullptr, startup);
  (new QVBoxLayout(colours))->addLayout(row(this, "cbMenuColors"));
  startupLayout->addWidget(colours);

  QGroupBox* buttons = group(QT_TRANSLATE_NOOP("GeneralPage", "Buttons with menus"), startup);
  findChild<QSpinBox*>("sbMaxLastFiles")->setMaximumWidth(50);
  (new QVBoxLayout(buttons))->addLayout(row(this, "sbMaxLastFiles"));
  startupLayout->addWidget(buttons);

  auto* initial = new QHBoxLayout;
  initial->addWidget(findChild<QWidget*>("pbInitialSettings"));
  initial->addStretch(1);
  startupLayout->addLayout(initial);
  layout->addWidget(startup);
  layout->addStretch(1);
  // Has to wait until every box has its layout, because layout() is used without a test.
  for (const auto& [box, title] : groups_) {
    box->layout()->setContentsMargins(6, 2, 6, 2);
    box->layout()->setSpacing(2);
  }
  // The scroll area takes ownership of the finished page, which Qt expects to have its layout by
  // now. The controls are descendants of this widget again, so the lookup in
  // onChooseOutputDirectory() works.
  scroll->setWidget(page);
  // The boxes were created without text; this call gives them their first titles.
  retranslateUi();
}

// Records the title without showing it. Only the pointer is kept, so the text must live as long as
// the page, as a string literal does.
QGroupBox* AdminGeneralPage::group(const char* title, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  groups_.append({box, title});
  return box;
}

void AdminGeneralPage::retranslateUi() {
  GeneralPage::retranslateUi();
  // The context must be the one the titles were marked with, or no translation is found.
  for (const auto& [box, title] : groups_)
    box->setTitle(title != nullptr ? QCoreApplication::translate("GeneralPage", title) : QString());
}

void AdminGeneralPage::onChooseOutputDirectory() {
  auto* folder = findChild<QLineEdit*>("leOutputDirectory");
  const QString chosen =
      uiPrompter().existingDirectory({this, tr("Output Directory"), folder->text(), QString(), nullptr});
  // An empty answer means that no folder was picked, and the old text stays.
  if (!chosen.isEmpty()) folder->setText(chosen);
}
