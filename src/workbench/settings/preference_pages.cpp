/*
 * Builds the preference pages from tables of tabs and controls, which FormPage turns into widgets,
 * and ties some of those widgets to the stored settings. A page fetches a control by its object
 * name, fills it from the native settings through appSettings(), and only then connects its change
 * signal, so that loading does not count as a change. The change handlers write straight away, in
 * most cases to the preferences first, then to a json group, then through appSettings().
 * EditorPage also has a read-only code sample, on which its handlers show the chosen scheme,
 * gutter and line numbers.
 */
#include "preference_pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

#include "app_settings.h"
#include "qcode_editor.h"
#include "qstyle_syntax_highlighter.h"

namespace {

const QString kPreferences = QStringLiteral("Preferences");

// QT_TRANSLATE_NOOP only marks a text for translation and leaves it in the source language, since
// these lists are built before main, when no translator is installed. The marked context is the
// same name the page hands to FormPage. The three closing numbers of a spin box are its lowest,
// highest and starting value: decimals run from 0 to 6 and start at 2, which is also the fallback
// in ProcessPage.
const QList<FormTab> kProcessTabs{
    {QT_TRANSLATE_NOOP("ProcessPage", "Show"),
     {{FormControl::Check, "checkBox", QT_TRANSLATE_NOOP("ProcessPage", "Use automatic weight"),
       QT_TRANSLATE_NOOP("ProcessPage", "To enable the use of internal weight connected with the entity")},
      {FormControl::Check, "checkBox_2", QT_TRANSLATE_NOOP("ProcessPage", "Define indicators in percentage (* 100)"),
       QT_TRANSLATE_NOOP("ProcessPage", "Show the indicator as a percentage")},
      {FormControl::Spin,
       "sbDecimals",
       QT_TRANSLATE_NOOP("ProcessPage", "Decimals:"),
       QT_TRANSLATE_NOOP("ProcessPage", "Number of default decimals for all the decimals results"),
       {},
       0,
       6,
       2}}},
    {QT_TRANSLATE_NOOP("ProcessPage", "Safety"),
     {{FormControl::Radio, "radioButton", QT_TRANSLATE_NOOP("ProcessPage", "Off")},
      {FormControl::Radio, "radioButton_2", QT_TRANSLATE_NOOP("ProcessPage", "On")}}},
    {QT_TRANSLATE_NOOP("ProcessPage", "Warning"),
     {{FormControl::Radio, "radioButton_3", QT_TRANSLATE_NOOP("ProcessPage", "No messages")},
      {FormControl::Radio, "radioButton_4", QT_TRANSLATE_NOOP("ProcessPage", "Only error messages")},
      {FormControl::Radio, "radioButton_5", QT_TRANSLATE_NOOP("ProcessPage", "All messages")},
      {FormControl::Spin,
       "spinBox_2",
       QT_TRANSLATE_NOOP("ProcessPage", "Maximum messages"),
       QT_TRANSLATE_NOOP("ProcessPage", "Maximum warning and error messages to be shown"),
       {},
       0,
       99,
       30}}}};

// The order of the separator's entries is part of the stored data: TablesPage saves the index, so
// 0 is a space, 1 an apostrophe and 2 a comma. A new entry goes at the end, or settings already
// saved would select another character. Object names such as "checkBox" recur on other pages and
// are unique only within one page.
const QList<FormTab> kTablesTabs{
    {QT_TRANSLATE_NOOP("TablesPage", "Elements"),
     {{FormControl::Combo,
       "cbSeparator",
       QT_TRANSLATE_NOOP("TablesPage", "Separator:"),
       "",
       {QT_TRANSLATE_NOOP("TablesPage", "Space"), QT_TRANSLATE_NOOP("TablesPage", "Apostrophe"),
        QT_TRANSLATE_NOOP("TablesPage", "Comma")},
       0,
       0,
       0},
      {FormControl::Check, "checkBox", QT_TRANSLATE_NOOP("TablesPage", "Show codes and labels"),
       QT_TRANSLATE_NOOP("TablesPage", "Show both codes and labels in the table categories")},
      {FormControl::Check, "checkBox_2", QT_TRANSLATE_NOOP("TablesPage", "Total on first row and column"),
       QT_TRANSLATE_NOOP("TablesPage",
                         "Normally the table totals are presented below the last row and after the last column")},
      {FormControl::Check, "checkBox_3", QT_TRANSLATE_NOOP("TablesPage", "Omit missing values"),
       QT_TRANSLATE_NOOP("TablesPage", "Do not show the missing and not applicable information in the tables")},
      {FormControl::Check, "checkBox_4", QT_TRANSLATE_NOOP("TablesPage", "Omit Summary"),
       QT_TRANSLATE_NOOP("TablesPage", "In an Areabreak, do not present the Total Summary")},
      {FormControl::Check, "checkBox_5", QT_TRANSLATE_NOOP("TablesPage", "Omit Title"),
       QT_TRANSLATE_NOOP("TablesPage", "Do not show the table title elements")}}},
    {QT_TRANSLATE_NOOP("TablesPage", "Arealist and View"),
     {{FormControl::Spin,
       "spinBox",
       QT_TRANSLATE_NOOP("TablesPage", "Maximum Number of Cases"),
       QT_TRANSLATE_NOOP("TablesPage", "Maximum number of rows to be shown in an Arealist or View"),
       {},
       0,
       100000,
       1000},
      {FormControl::Combo,
       "comboBox",
       QT_TRANSLATE_NOOP("TablesPage", "Decimal Point Presentation"),
       QT_TRANSLATE_NOOP("TablesPage", "Choose the default presentation for the decimal point in the real values"),
       {QT_TRANSLATE_NOOP("TablesPage", "Windows default"),
        QT_TRANSLATE_NOOP("TablesPage", "Decimal point is a period"),
        QT_TRANSLATE_NOOP("TablesPage", "Decimal point is a comma")},
       0,
       0,
       0}}}};

// EditorPage's constructor looks up "cbGutter", "cbLineNumbers", "cbColorScheme" and
// "sbIndentSpaces" by these names, so a rename has to be made in both places. The color scheme box
// has no entries here because initPreview() adds one for each scheme the editor reports.
const QList<FormTab> kEditorTabs{
    {QT_TRANSLATE_NOOP("EditorPage", "General"),
     {{FormControl::Check,
       "cbGutter",
       QT_TRANSLATE_NOOP("EditorPage", "Show Gutter"),
       QT_TRANSLATE_NOOP("EditorPage", "Show left margin"),
       {},
       0,
       0,
       1},
      {FormControl::Check,
       "cbLineNumbers",
       QT_TRANSLATE_NOOP("EditorPage", "Show Line Numbers"),
       QT_TRANSLATE_NOOP("EditorPage", "Show line numbers in the left margin"),
       {},
       0,
       0,
       1},
      {FormControl::Combo, "cbColorScheme", QT_TRANSLATE_NOOP("EditorPage", "Color Scheme")},
      {FormControl::Spin,
       "sbIndentSpaces",
       QT_TRANSLATE_NOOP("EditorPage", "Table Indent Spaces"),
       QT_TRANSLATE_NOOP("EditorPage", "Number of spaces to replace the tab"),
       {},
       0,
       99,
       4},
      {FormControl::Button, "pushButton_17", QT_TRANSLATE_NOOP("EditorPage", "Dafault"),
       QT_TRANSLATE_NOOP("EditorPage", "Restore the default values")},
      {FormControl::Button, "pushButton_18", QT_TRANSLATE_NOOP("EditorPage", "Sample Font"),
       QT_TRANSLATE_NOOP("EditorPage", "Click to change the font name and size")}}}};

// Object names are numbered across the three tabs: "radioButton_3" on the second follows
// "radioButton_2" on the first. A new control needs a name unused on the whole page, since a
// lookup by name does not say which tab is meant.
const QList<FormTab> kGraphsTabs{
    {QT_TRANSLATE_NOOP("GraphsPage", "Dimensions and Styles"),
     {{FormControl::Check, "checkBox", QT_TRANSLATE_NOOP("GraphsPage", "Show Automatic"),
       QT_TRANSLATE_NOOP("GraphsPage", "Show the graphs automatically as the table is")},
      {FormControl::Radio, "radioButton", QT_TRANSLATE_NOOP("GraphsPage", "2D"),
       QT_TRANSLATE_NOOP("GraphsPage", "Graphs in two dimension style")},
      {FormControl::Radio, "radioButton_2", QT_TRANSLATE_NOOP("GraphsPage", "3D"),
       QT_TRANSLATE_NOOP("GraphsPage", "Graphs in three dimension style")},
      {FormControl::Combo,
       "comboBox",
       QT_TRANSLATE_NOOP("GraphsPage", "Pointer Style"),
       QT_TRANSLATE_NOOP("GraphsPage", "Pointer style default for lines"),
       {QT_TRANSLATE_NOOP("GraphsPage", "Auto"), QT_TRANSLATE_NOOP("GraphsPage", "Circle"),
        QT_TRANSLATE_NOOP("GraphsPage", "Rectangle"), QT_TRANSLATE_NOOP("GraphsPage", "Triangle"),
        QT_TRANSLATE_NOOP("GraphsPage", "Down Triangle"), QT_TRANSLATE_NOOP("GraphsPage", "Cross"),
        QT_TRANSLATE_NOOP("GraphsPage", "Diagonal Cross"), QT_TRANSLATE_NOOP("GraphsPage", "Star")},
       0,
       0,
       1},
      {FormControl::Combo,
       "comboBox_2",
       QT_TRANSLATE_NOOP("GraphsPage", "Bar Style"),
       "",
       {QT_TRANSLATE_NOOP("GraphsPage", "Rectangle"), QT_TRANSLATE_NOOP("GraphsPage", "Pyramid"),
        QT_TRANSLATE_NOOP("GraphsPage", "Inverted Pyramid"), QT_TRANSLATE_NOOP("GraphsPage", "Cilinder"),
        QT_TRANSLATE_NOOP("GraphsPage", "Ellipse"), QT_TRANSLATE_NOOP("GraphsPage", "Arrow")},
       0,
       0,
       0},
      {FormControl::Combo,
       "comboBox_3",
       QT_TRANSLATE_NOOP("GraphsPage", "MultiBar Style"),
       "",
       {QT_TRANSLATE_NOOP("GraphsPage", "Behind"), QT_TRANSLATE_NOOP("GraphsPage", "Side"),
        QT_TRANSLATE_NOOP("GraphsPage", "Stacked"), QT_TRANSLATE_NOOP("GraphsPage", "Stacked 100")},
       0,
       0,
       0}}},
    {QT_TRANSLATE_NOOP("GraphsPage", "Color Settings"),
     {{FormControl::Radio, "radioButton_3", QT_TRANSLATE_NOOP("GraphsPage", "Default"), "", {}, 0, 0, 1},
      {FormControl::Radio, "radioButton_4", QT_TRANSLATE_NOOP("GraphsPage", "Unique Colors")},
      {FormControl::Radio, "radioButton_5", QT_TRANSLATE_NOOP("GraphsPage", "Color Ramp")},
      {FormControl::Button, "pushButton", QT_TRANSLATE_NOOP("GraphsPage", "Min")},
      {FormControl::Button, "pushButton_2", QT_TRANSLATE_NOOP("GraphsPage", "Max")},
      {FormControl::Button, "pushButton_3", QT_TRANSLATE_NOOP("GraphsPage", "Left")},
      {FormControl::Button, "pushButton_4", QT_TRANSLATE_NOOP("GraphsPage", "Right")},
      {FormControl::Button, "pushButton_6", QT_TRANSLATE_NOOP("GraphsPage", "Single Line")},
      {FormControl::Button, "pushButton_5", QT_TRANSLATE_NOOP("GraphsPage", "Background")},
      {FormControl::Button, "pushButton_7", QT_TRANSLATE_NOOP("GraphsPage", "Outer Background")},
      {FormControl::Button, "pushButton_8", QT_TRANSLATE_NOOP("GraphsPage", "Default")}}},
    {QT_TRANSLATE_NOOP("GraphsPage", "Graph Settings"),
     {{FormControl::Radio, "radioButton_6", QT_TRANSLATE_NOOP("GraphsPage", "None"), "", {}, 0, 0, 1},
      {FormControl::Radio, "radioButton_7", QT_TRANSLATE_NOOP("GraphsPage", "Ascending")},
      {FormControl::Radio, "radioButton_8", QT_TRANSLATE_NOOP("GraphsPage", "Descending")},
      {FormControl::Combo,
       "comboBox_4",
       QT_TRANSLATE_NOOP("GraphsPage", "Default Graph Types"),
       QT_TRANSLATE_NOOP("GraphsPage", "Graph default type"),
       {QT_TRANSLATE_NOOP("GraphsPage", "default"), QT_TRANSLATE_NOOP("GraphsPage", "Pie"),
        QT_TRANSLATE_NOOP("GraphsPage", "Bar"), QT_TRANSLATE_NOOP("GraphsPage", "Horizontal Bar"),
        QT_TRANSLATE_NOOP("GraphsPage", "Multi Bar"), QT_TRANSLATE_NOOP("GraphsPage", "Line"),
        QT_TRANSLATE_NOOP("GraphsPage", "Age Pyramid")},
       0,
       0,
       0},
      {FormControl::Spin,
       "spinBox",
       QT_TRANSLATE_NOOP("GraphsPage", "Percentage size to separate the greatest element of a Pie chart "),
       QT_TRANSLATE_NOOP("GraphsPage", "Used to emphasize the biggest slice of the pie chart"),
       {},
       0,
       99,
       20},
      {FormControl::Spin,
       "spinBox_2",
       QT_TRANSLATE_NOOP("GraphsPage", "Maximum number of points to select unique colors by default"),
       QT_TRANSLATE_NOOP("GraphsPage",
                         "By default, a graph will be colored using a ramp if the number of points exceeds this limit"),
       {},
       0,
       99,
       16},
      {FormControl::Spin,
       "spinBox_3",
       QT_TRANSLATE_NOOP("GraphsPage", "Maximum number of points not to use the angles for the axis labels"),
       QT_TRANSLATE_NOOP("GraphsPage", "Numbers of points that define the usage of the axis writing using angles"),
       {},
       0,
       99,
       7},
      {FormControl::Spin,
       "spinBox_4",
       QT_TRANSLATE_NOOP("GraphsPage", "Width percentage separating bars "),
       QT_TRANSLATE_NOOP("GraphsPage", "Used to separate the bars"),
       {},
       0,
       99,
       70}}}};

// The spin boxes have upper bounds of their own: 99 for the string size and the number of classes,
// 100 for the systematic sample, 100000 for the random range.
const QList<FormTab> kAdvancedTabs{
    {QT_TRANSLATE_NOOP("AdvancedPage", "Variables"),
     {{FormControl::Spin,
       "spinBox",
       QT_TRANSLATE_NOOP("AdvancedPage", "Default Size"),
       QT_TRANSLATE_NOOP("AdvancedPage", "Default size for a string variable if it was not informed"),
       {},
       0,
       99,
       64}}},
    {QT_TRANSLATE_NOOP("AdvancedPage", "Quantiles"),
     {{FormControl::Spin,
       "spinBox_2",
       QT_TRANSLATE_NOOP("AdvancedPage", "Default Clases"),
       QT_TRANSLATE_NOOP("AdvancedPage", "Default number of clases for the Quantiles, Deciles, Percentiles, etc"),
       {},
       0,
       99,
       10},
      {FormControl::Radio, "radioButton", QT_TRANSLATE_NOOP("AdvancedPage", "Summary")},
      {FormControl::Radio, "radioButton_2", QT_TRANSLATE_NOOP("AdvancedPage", "Detailed")},
      {FormControl::Check, "checkBox", QT_TRANSLATE_NOOP("AdvancedPage", "Do not show empty clases"),
       QT_TRANSLATE_NOOP("AdvancedPage", "Classes with not cases will no be shown in the output")}}},
    {QT_TRANSLATE_NOOP("AdvancedPage", "Lookup"),
     {{FormControl::Combo,
       "comboBox",
       QT_TRANSLATE_NOOP("AdvancedPage", "Lookup Separator"),
       "",
       {QT_TRANSLATE_NOOP("AdvancedPage", "Space"), QT_TRANSLATE_NOOP("AdvancedPage", "Tab"),
        QT_TRANSLATE_NOOP("AdvancedPage", "Comma"), QT_TRANSLATE_NOOP("AdvancedPage", "Semi colon"),
        QT_TRANSLATE_NOOP("AdvancedPage", "Colon")},
       0,
       0,
       0}}},
    {QT_TRANSLATE_NOOP("AdvancedPage", "Sample"),
     {{FormControl::Spin,
       "spinBox_3",
       QT_TRANSLATE_NOOP("AdvancedPage", "Upper limit for the Random calculation range"),
       QT_TRANSLATE_NOOP("AdvancedPage",
                         "Define the interval into which the random number will be generated for each case"),
       {},
       0,
       100000,
       100},
      {FormControl::Spin,
       "spinBox_4",
       QT_TRANSLATE_NOOP("AdvancedPage", "Systematic number of cases to be selected"),
       QT_TRANSLATE_NOOP("AdvancedPage", "One out of each number of cases will be set as true"),
       {},
       0,
       100,
       10}}}};

}  // namespace

ProcessPage::ProcessPage(QWidget* parent) : FormPage("ProcessPage", kProcessTabs, parent) {
  // The name must match the table's entry: the result is used without a null check.
  auto* decimals = control<QSpinBox>("sbDecimals");
  // Set before connecting, so showing the stored value does not save it again. QSpinBox clamps to
  // its range: a stored 9 shows as 6, while the setting stays 9 until the box is changed.
  decimals->setValue(appSettings().getSetting("decimals", 2).toInt());
  connect(decimals, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProcessPage::onDecimalValueChanged);
}

void ProcessPage::onDecimalValueChanged(int value) {
  // The preferences take the value before the json store, whose snapshot is written from them. The
  // last call also puts it under "decimals" in json's "Preferences" group, beside the copy in
  // "vorSystem", and writes the native value that the constructor reads next time.
  Preferences::instance()->setDecimals(value);
  JsonSettingsStore().setValue("decimals", QString::number(value), "vorSystem");
  appSettings().setSetting("decimals", value);
}

TablesPage::TablesPage(QWidget* parent) : FormPage("TablesPage", kTablesTabs, parent) {
  auto* separator = control<QComboBox>("cbSeparator");
  // Falls back on 0, the space, when nothing is stored. An index outside the list leaves the box
  // with no selection.
  separator->setCurrentIndex(appSettings().getSetting("separator", 0).toInt());
  connect(separator, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TablesPage::onSeparatorIndexChanged);
}

// Unlike the decimals, the separator is not handed to the preferences here: setSetting() alone
// writes it, as text to json and as a number to the native settings.
void TablesPage::onSeparatorIndexChanged(int index) { appSettings().setSetting("separator", index); }

// The table's controls exist once the FormPage base is built, so the members can pick them up in
// the initialiser list. The body places the preview, loads the settings, fills the preview and
// connects the signals, in that order: initPreview() uses what loadSettings() read.
EditorPage::EditorPage(QWidget* parent)
    : FormPage("EditorPage", kEditorTabs, parent),
      codeEditor_(new QCodeEditor(this)),
      cbGutter_(control<QCheckBox>("cbGutter")),
      cbLineNumbers_(control<QCheckBox>("cbLineNumbers")),
      cbColorScheme_(control<QComboBox>("cbColorScheme")),
      sbIndentSpaces_(control<QSpinBox>("sbIndentSpaces")) {
  codeEditor_->setObjectName("codeEditor");
  auto* group = new QGroupBox(this);
  group->setObjectName("currentConfiguration");
  group->setTitle(QCoreApplication::translate("EditorPage", "Current Configuration"));
  auto* groupLayout = new QVBoxLayout(group);
  // The editor was created as the page's child; this makes the group its parent, and Qt deletes
  // both with the page.
  groupLayout->addWidget(codeEditor_);
  layout()->addWidget(group);

  loadSettings();
  initPreview();
  // Connected only after initPreview(). Adding the first entry to an empty combo box selects it
  // and signals index 0, so an earlier connection would save 0 over the stored scheme before
  // initPreview() reads it.
  connect(cbColorScheme_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EditorPage::onColorScheme);
  connect(cbGutter_, &QCheckBox::stateChanged, this, &EditorPage::onGutterCheck);
  connect(cbLineNumbers_, &QCheckBox::stateChanged, this, &EditorPage::onLineNumbersCheck);
  connect(sbIndentSpaces_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          &EditorPage::onTabIndentSpacesValueChanged);
}

void EditorPage::loadSettings() {
  cbGutter_->setChecked(appSettings().getSetting("gutter").toBool());
  cbLineNumbers_->setChecked(appSettings().getSetting("lineNumbers").toBool());
  sbIndentSpaces_->setValue(appSettings().getSetting("tabIndentSpaces", 4).toInt());
  QFile file(codeEditor_->sampleResource());
  // A sample that cannot be opened leaves the preview empty, and loading goes on.
  sample_ = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  highlighter_ = codeEditor_->highlighterObject();
  schemes_ = codeEditor_->schemeList();
}

void EditorPage::initPreview() {
  codeEditor_->setPlainText(sample_);
  // The first scheme is the starting look, and it stays when the stored index fits no entry.
  // value(0) gives a default pair when the list is empty, where [0] would read out of range.
  codeEditor_->applySyntaxStyle(schemes_.value(0).second);
  codeEditor_->installHighlighter(highlighter_);
  codeEditor_->setReadOnly(true);
  for (const auto& scheme : schemes_) cbColorScheme_->addItem(scheme.first);
  nameBuiltinScheme();
  // An index outside the list selects nothing and picks no scheme.
  cbColorScheme_->setCurrentIndex(appSettings().getSetting("editorColorScheme").toInt());
  // Nothing is connected yet, so the handlers are called by hand to bring the preview in line with
  // the controls. They also save, so opening the page writes the loaded gutter, line number and
  // scheme values back to the preferences, json and native settings.
  onGutterCheck(cbGutter_->checkState());
  onLineNumbersCheck(cbLineNumbers_->checkState());
  onColorScheme(cbColorScheme_->currentIndex());
}

void EditorPage::onColorScheme(int index) {
  // With four schemes and a stored 7 the box ends at -1, this returns, and the 7 stays stored
  // while the first scheme is on show.
  if (index < 0 || index >= schemes_.size()) return;
  codeEditor_->applySyntaxStyle(schemes_[index].second);
  // The index is stored, not the name, so what a saved value means depends on the order of
  // schemeList().
  Preferences::instance()->setEditorColorScheme(index);
  JsonSettingsStore().setValue("editorColorScheme", QString::number(index), "cmdEditor");
  appSettings().setSetting("editorColorScheme", index);
}

void EditorPage::onGutterCheck(int state) {
  // The state is a Qt::CheckState: 0 is unchecked, 2 is checked.
  codeEditor_->setGutterHidden(state == 0);
  // Line numbers sit in the gutter, so without one their box is disabled. Its tick and the saved
  // "lineNumbers" value are left alone, and the choice is still there when the gutter comes back.
  cbLineNumbers_->setEnabled(state != 0);
  Preferences::instance()->setGutterVisible(state != 0);
  // Key names differ by store: "gutterVisible" in json's "cmdEditor" group, "gutter" in the native
  // settings. loadSettings() reads the native one.
  JsonSettingsStore().setValue("gutterVisible", QString(state != 0 ? "true" : "false"), "cmdEditor");
  appSettings().setSetting("gutter", state != 0);
}

void EditorPage::onLineNumbersCheck(int state) {
  codeEditor_->setLineNumbersHidden(state == 0);
  Preferences::instance()->setShowGutterLineNumbers(state != 0);
  // Here too json has a key of its own; loadSettings() reads "lineNumbers".
  JsonSettingsStore().setValue("showGutterLineNumbers", QString(state != 0 ? "true" : "false"), "cmdEditor");
  appSettings().setSetting("lineNumbers", state != 0);
}

void EditorPage::onTabIndentSpacesValueChanged(int value) {
  Preferences::instance()->setTabIndentSpaces(value);
  JsonSettingsStore().setValue("tabIndentSpaces", QString::number(value), "cmdEditor");
  appSettings().setSetting("tabIndentSpaces", value);
}

// FormPage builds the page from kGraphsTabs, so controls are added or changed in that table.
GraphsPage::GraphsPage(QWidget* parent) : FormPage("GraphsPage", kGraphsTabs, parent) {}

AdvancedPage::AdvancedPage(QWidget* parent) : FormPage("AdvancedPage", kAdvancedTabs, parent) {}

// The first scheme is the editor's own, named in the interface's language; the others bear the
// names their files give them.
void EditorPage::nameBuiltinScheme() {
  // There is no entry 0 when the editor reports no schemes. Changing the text leaves the index as
  // it is, so onColorScheme() is not triggered.
  if (cbColorScheme_ != nullptr && cbColorScheme_->count() > 0)
    cbColorScheme_->setItemText(0, QCoreApplication::translate("EditorPage", "Default"));
}

void EditorPage::retranslateUi() {
  // The group box and the first scheme's name are not in kEditorTabs, so they are translated
  // below, after the base has done its part.
  FormPage::retranslateUi();
  // Finds the group by the object name set in the constructor; under another name its title would
  // keep the old language.
  if (auto* group = findChild<QGroupBox*>("currentConfiguration"))
    group->setTitle(QCoreApplication::translate("EditorPage", "Current Configuration"));
  nameBuiltinScheme();
}
