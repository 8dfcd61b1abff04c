/*
 * Describes the General page as a table and ties its language box, file limit and reset button to
 * the program's `GeneralPageBinding`. The constructor first shows the binding's values and
 * connects the signals last, so that filling the controls stores nothing. A chosen language name
 * becomes a code, is loaded, stored and then shown by translating the page again. The reset takes
 * the same path, by selecting the restored language in the box.
 */
#include "prefs/general_page.h"

#include <QAbstractItemView>
#include <QPushButton>

namespace {

// Entries are positional: kind, object name, text, tool tip, choices, minimum, maximum, value. In
// "cbMenuColors" the 6 is an index from zero and selects "Vortab 7"; a combo box does not use the
// 0 and 99 before it. The macro only marks a text for extraction, and `FormPage` translates it
// when it is shown. "cbLanguage" has no choices here because the constructor adds them.
const QList<FormTab> kTabs{
    {QT_TRANSLATE_NOOP("GeneralPage", "Start"),
     {{FormControl::Combo, "cbLanguage", QT_TRANSLATE_NOOP("GeneralPage", "Select Language:"),
       QT_TRANSLATE_NOOP("GeneralPage", "Change the working language")},
      {FormControl::Check, "checkBox", QT_TRANSLATE_NOOP("GeneralPage", "Show splash form on startup"),
       QT_TRANSLATE_NOOP("GeneralPage", "Mark if you want to show this window when the programs start")},
      {FormControl::Check, "checkBox_2", QT_TRANSLATE_NOOP("GeneralPage", "Show Tips and Tricks form on startup"),
       QT_TRANSLATE_NOOP("GeneralPage", "Mark if you want to show the TipsTricks window when the program starts")},
      {FormControl::Check, "checkBox_3", QT_TRANSLATE_NOOP("GeneralPage", "Open last directory on starting program"),
       QT_TRANSLATE_NOOP("GeneralPage", "Open automatically the last used project when starting the program")},
      {FormControl::Combo, "cbMenuColors", QT_TRANSLATE_NOOP("GeneralPage", "Menu Colors:"),
       QT_TRANSLATE_NOOP("GeneralPage", "Change the main menu color scheme"),
       {"Mirtel Green", "Great Silver", "Baby Crusto", "Dark Guru", "De la Brisque", "Gold Feather", "Vortab 7",
        "Vino Tesal"},
       0, 99, 6},
      {FormControl::Spin, "sbMaxLastFiles",
       QT_TRANSLATE_NOOP("GeneralPage", "Maximum number of files in the button list"), "", {}, 0, 99, 10},
      {FormControl::Button, "pbInitialSettings", QT_TRANSLATE_NOOP("GeneralPage", "Initial Settings"),
       QT_TRANSLATE_NOOP("GeneralPage", "Restore all the preference values to the installation system settings")}}},
    {QT_TRANSLATE_NOOP("GeneralPage", "Fonts"),
     {{FormControl::Line, "leEditing", QT_TRANSLATE_NOOP("GeneralPage", "Editing"),
       QT_TRANSLATE_NOOP("GeneralPage", "Font to be used in all screen elements")},
      {FormControl::Line, "leScreen", QT_TRANSLATE_NOOP("GeneralPage", "Screen"),
       QT_TRANSLATE_NOOP("GeneralPage", "Font to be used in all screen elements")},
      {FormControl::Line, "leFixedPitch", QT_TRANSLATE_NOOP("GeneralPage", "Fixed Pitch"),
       QT_TRANSLATE_NOOP("GeneralPage", "Font to be used in all fixed size elements")},
      {FormControl::Line, "leNormal", QT_TRANSLATE_NOOP("GeneralPage", "Normal"),
       QT_TRANSLATE_NOOP("GeneralPage", "Regular Font to be used in all printed outputs")},
      {FormControl::Line, "leHeader", QT_TRANSLATE_NOOP("GeneralPage", "Header"),
       QT_TRANSLATE_NOOP("GeneralPage", "Font to be used for the Headers in all printed outputs")},
      {FormControl::Line, "leFooter", QT_TRANSLATE_NOOP("GeneralPage", "Footer"),
       QT_TRANSLATE_NOOP("GeneralPage", "Font to be used for the footnotes in all printed outputs")},
      {FormControl::Button, "pbRestore", QT_TRANSLATE_NOOP("GeneralPage", "Restore"),
       QT_TRANSLATE_NOOP("GeneralPage", "Restore system default values for the fonts")}}}};

// `name` is both the text in the box and the key by which `languageCode` finds the code, so no two
// entries may share one. It is not translated.
struct Language {
  const char* code;
  QString name;
  const char* icon;
};

// Built at the first call, so the static lookups also work before a page exists. The order here is
// the order in the box.
const QList<Language>& languages() {
  static const QList<Language> list{{"Process_en", QStringLiteral("English"), ":/icons/res/icons/en.png"},
                                    {"Process_es", QString::fromUtf8("Español"), ":/icons/res/icons/es.png"},
                                    {"Process_pt", QString::fromUtf8("Português"), ":/icons/res/icons/pt.png"},
                                    {"Process_fr", QString::fromUtf8("Français"), ":/icons/res/icons/fr.png"}};
  return list;
}

}  // namespace

GeneralPageBinding::~GeneralPageBinding() = default;

GeneralPage::GeneralPage(GeneralPageBinding& binding, QWidget* parent) : GeneralPage(binding, kTabs, parent) {}

// The base class creates the widgets before the members are set, which is why `control` can
// already find them in the initializer list.
GeneralPage::GeneralPage(GeneralPageBinding& binding, const QList<FormTab>& tabs, QWidget* parent)
    : FormPage("GeneralPage", tabs, parent),
      binding_(binding),
      cbLanguage_(control<QComboBox>("cbLanguage")),
      sbMaxLastFiles_(control<QSpinBox>("sbMaxLastFiles")) {
  for (const Language& language : languages()) cbLanguage_->addItem(QIcon(language.icon), language.name);
  // The open list draws its items with wider margins than the closed box: it is as wide as its
  // longest name, so that no language is cut.
  cbLanguage_->view()->setMinimumWidth(cbLanguage_->view()->sizeHintForColumn(0));
  // "Process_pt" gives "Português" and so index 2. An unknown code gives an empty name and -1, and
  // the box stays on its first item, English.
  const int shown = cbLanguage_->findText(languageName(binding_.language()));
  if (shown >= 0) cbLanguage_->setCurrentIndex(shown);
  // The spin box limits the value to its range: with 0 to 99 a stored 150 shows as 99, and as
  // nothing is connected yet, the 99 is not written back.
  sbMaxLastFiles_->setValue(binding_.maxLastFiles());
  connect(cbLanguage_, &QComboBox::currentTextChanged, this, &GeneralPage::onLanguageChanged);
  connect(sbMaxLastFiles_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          &GeneralPage::onMaxLastFilesValueChanged);
  connect(control<QPushButton>("pbInitialSettings"), &QPushButton::released, this, &GeneralPage::onInitialSettings);
}

QString GeneralPage::languageName(const QString& code) {
  for (const Language& language : languages())
    if (code == QLatin1String(language.code)) return language.name;
  return {};
}

// The comparison is exact and minds case, so "español" also ends at the fallback.
QString GeneralPage::languageCode(const QString& name) {
  for (const Language& language : languages())
    if (name == language.name) return QString::fromLatin1(language.code);
  return QStringLiteral("Process_en");
}

void GeneralPage::onLanguageChanged(const QString& text) {
  emit busy(tr("Changing language to ") + text, true);
  const QString code = languageCode(text);
  // A code whose translation does not load is not stored, and the page keeps its texts.
  if (!binding_.loadTranslation(code)) return;
  binding_.storeLanguage(code);
  // Needed here because `ConfigDialog::changeEvent` leaves out the first page.
  retranslateUi();
}

// Runs at each step of the value, also while typing: entering 12 can store 1 and then 12.
void GeneralPage::onMaxLastFilesValueChanged(int value) { binding_.storeMaxLastFiles(value); }

void GeneralPage::onInitialSettings() {
  binding_.resetDefaults();
  // The language is read back after the reset. If it differs from the shown one, the box's signal
  // runs `onLanguageChanged`, which loads and stores it; if it is the same, no signal comes.
  cbLanguage_->setCurrentText(languageName(binding_.language()));
}
