#include "preference_pages.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

#include "app_settings.h"
#include "qcode_editor.h"
#include "qstyle_syntax_highlighter.h"

#define P(text) QT_TRANSLATE_NOOP("ProcessPage", text)
#define T(text) QT_TRANSLATE_NOOP("TablesPage", text)
#define E(text) QT_TRANSLATE_NOOP("EditorPage", text)
#define G(text) QT_TRANSLATE_NOOP("GraphsPage", text)
#define A(text) QT_TRANSLATE_NOOP("AdvancedPage", text)

namespace {

const QString kPreferences = QStringLiteral("Preferences");

const QList<FormTab> kProcessTabs{
    {P("Show"),
     {{FormControl::Check, "checkBox", P("Use automatic weight"),
       P("To enable the use of internal weight connected with the entity")},
      {FormControl::Check, "checkBox_2", P("Define indicators in percentage (* 100)"),
       P("Show the indicator as a percentage")},
      {FormControl::Spin, "sbDecimals", P("Decimals:"), P("Number of default decimals for all the decimals results"),
       {}, 0, 6, 2}}},
    {P("Safety"),
     {{FormControl::Radio, "radioButton", P("Off")}, {FormControl::Radio, "radioButton_2", P("On")}}},
    {P("Warning"),
     {{FormControl::Radio, "radioButton_3", P("No messages")},
      {FormControl::Radio, "radioButton_4", P("Only error messages")},
      {FormControl::Radio, "radioButton_5", P("All messages")},
      {FormControl::Spin, "spinBox_2", P("Maximum messages"), P("Maximum warning and error messages to be shown"), {},
       0, 99, 30}}}};

const QList<FormTab> kTablesTabs{
    {T("Elements"),
     {{FormControl::Combo, "cbSeparator", T("Separator:"), "", {T("Space"), T("Apostrophe"), T("Comma")}, 0, 0, 0},
      {FormControl::Check, "checkBox", T("Show codes and labels"),
       T("Show both codes and labels in the table categories")},
      {FormControl::Check, "checkBox_2", T("Total on first row and column"),
       T("Normally the table totals are presented below the last row and after the last column")},
      {FormControl::Check, "checkBox_3", T("Omit missing values"),
       T("Do not show the missing and not applicable information in the tables")},
      {FormControl::Check, "checkBox_4", T("Omit Summary"), T("In an Areabreak, do not present the Total Summary")},
      {FormControl::Check, "checkBox_5", T("Omit Title"), T("Do not show the table title elements")}}},
    {T("Arealist and View"),
     {{FormControl::Spin, "spinBox", T("Maximum Number of Cases"),
       T("Maximum number of rows to be shown in an Arealist or View"), {}, 0, 100000, 1000},
      {FormControl::Combo, "comboBox", T("Decimal Point Presentation"),
       T("Choose the default presentation for the decimal point in the real values"),
       {T("Windows default"), T("Decimal point is a period"), T("Decimal point is a comma")}, 0, 0, 0}}}};

const QList<FormTab> kEditorTabs{
    {E("General"),
     {{FormControl::Check, "cbGutter", E("Show Gutter"), E("Show left margin"), {}, 0, 0, 1},
      {FormControl::Check, "cbLineNumbers", E("Show Line Numbers"), E("Show line numbers in the left margin"), {}, 0,
       0, 1},
      {FormControl::Combo, "cbColorScheme", E("Color Scheme")},
      {FormControl::Spin, "sbIndentSpaces", E("Table Indent Spaces"), E("Number of spaces to replace the tab"), {}, 0,
       99, 4},
      {FormControl::Button, "pushButton_17", E("Dafault"), E("Restore the default values")},
      {FormControl::Button, "pushButton_18", E("Sample Font"), E("Click to change the font name and size")}}}};

const QList<FormTab> kGraphsTabs{
    {G("Dimensions and Styles"),
     {{FormControl::Check, "checkBox", G("Show Automatic"), G("Show the graphs automatically as the table is")},
      {FormControl::Radio, "radioButton", G("2D"), G("Graphs in two dimension style")},
      {FormControl::Radio, "radioButton_2", G("3D"), G("Graphs in three dimension style")},
      {FormControl::Combo, "comboBox", G("Pointer Style"), G("Pointer style default for lines"),
       {G("Auto"), G("Circle"), G("Rectangle"), G("Triangle"), G("Down Triangle"), G("Cross"), G("Diagonal Cross"),
        G("Star")},
       0, 0, 1},
      {FormControl::Combo, "comboBox_2", G("Bar Style"), "",
       {G("Rectangle"), G("Pyramid"), G("Inverted Pyramid"), G("Cilinder"), G("Ellipse"), G("Arrow")}, 0, 0, 0},
      {FormControl::Combo, "comboBox_3", G("MultiBar Style"), "",
       {G("Behind"), G("Side"), G("Stacked"), G("Stacked 100")}, 0, 0, 0}}},
    {G("Color Settings"),
     {{FormControl::Radio, "radioButton_3", G("Default"), "", {}, 0, 0, 1},
      {FormControl::Radio, "radioButton_4", G("Unique Colors")},
      {FormControl::Radio, "radioButton_5", G("Color Ramp")},
      {FormControl::Button, "pushButton", G("Min")},
      {FormControl::Button, "pushButton_2", G("Max")},
      {FormControl::Button, "pushButton_3", G("Left")},
      {FormControl::Button, "pushButton_4", G("Right")},
      {FormControl::Button, "pushButton_6", G("Single Line")},
      {FormControl::Button, "pushButton_5", G("Background")},
      {FormControl::Button, "pushButton_7", G("Outer Background")},
      {FormControl::Button, "pushButton_8", G("Default")}}},
    {G("Graph Settings"),
     {{FormControl::Radio, "radioButton_6", G("None"), "", {}, 0, 0, 1},
      {FormControl::Radio, "radioButton_7", G("Ascending")},
      {FormControl::Radio, "radioButton_8", G("Descending")},
      {FormControl::Combo, "comboBox_4", G("Default Graph Types"), G("Graph default type"),
       {G("default"), G("Pie"), G("Bar"), G("Horizontal Bar"), G("Multi Bar"), G("Line"), G("Age Pyramid")}, 0, 0,
       0},
      {FormControl::Spin, "spinBox", G("Percentage size to separate the greatest element of a Pie chart "),
       G("Used to emphasize the biggest slice of the pie chart"), {}, 0, 99, 20},
      {FormControl::Spin, "spinBox_2", G("Maximum number of points to select unique colors by default"),
       G("By default, a graph will be colored using a ramp if the number of points exceeds this limit"), {}, 0, 99,
       16},
      {FormControl::Spin, "spinBox_3", G("Maximum number of points not to use the angles for the axis labels"),
       G("Numbers of points that define the usage of the axis writing using angles"), {}, 0, 99, 7},
      {FormControl::Spin, "spinBox_4", G("Width percentage separating bars "), G("Used to separate the bars"), {}, 0,
       99, 70}}}};

const QList<FormTab> kAdvancedTabs{
    {A("Variables"),
     {{FormControl::Spin, "spinBox", A("Default Size"), A("Default size for a string variable if it was not informed"),
       {}, 0, 99, 64}}},
    {A("Quantiles"),
     {{FormControl::Spin, "spinBox_2", A("Default Clases"),
       A("Default number of clases for the Quantiles, Deciles, Percentiles, etc"), {}, 0, 99, 10},
      {FormControl::Radio, "radioButton", A("Summary")},
      {FormControl::Radio, "radioButton_2", A("Detailed")},
      {FormControl::Check, "checkBox", A("Do not show empty clases"),
       A("Classes with not cases will no be shown in the output")}}},
    {A("Lookup"),
     {{FormControl::Combo, "comboBox", A("Lookup Separator"), "",
       {A("Space"), A("Tab"), A("Comma"), A("Semi colon"), A("Colon")}, 0, 0, 0}}},
    {A("Sample"),
     {{FormControl::Spin, "spinBox_3", A("Upper limit for the Random calculation range"),
       A("Define the interval into which the random number will be generated for each case"), {}, 0, 100000, 100},
      {FormControl::Spin, "spinBox_4", A("Systematic number of cases to be selected"),
       A("One out of each number of cases will be set as true"), {}, 0, 100, 10}}}};

}  // namespace

ProcessPage::ProcessPage(QWidget* parent) : FormPage("ProcessPage", kProcessTabs, parent) {
  auto* decimals = control<QSpinBox>("sbDecimals");
  decimals->setValue(appSettings().getSetting("decimals", 2).toInt());
  connect(decimals, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProcessPage::onDecimalValueChanged);
}

void ProcessPage::onDecimalValueChanged(int value) {
  Preferences::instance()->setDecimals(value);
  JsonSettingsStore().setValue("decimals", QString::number(value), "vorSystem");
  appSettings().setSetting("decimals", value);
}

TablesPage::TablesPage(QWidget* parent) : FormPage("TablesPage", kTablesTabs, parent) {
  auto* separator = control<QComboBox>("cbSeparator");
  separator->setCurrentIndex(appSettings().getSetting("separator", 0).toInt());
  connect(separator, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TablesPage::onSeparatorIndexChanged);
}

void TablesPage::onSeparatorIndexChanged(int index) { appSettings().setSetting("separator", index); }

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
  groupLayout->addWidget(codeEditor_);
  layout()->addWidget(group);

  loadSettings();
  initPreview();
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
  sample_ = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  highlighter_ = codeEditor_->highlighterObject();
  schemes_ = codeEditor_->schemeList();
}

void EditorPage::initPreview() {
  codeEditor_->setPlainText(sample_);
  codeEditor_->applySyntaxStyle(schemes_.value(0).second);
  codeEditor_->installHighlighter(highlighter_);
  codeEditor_->setReadOnly(true);
  for (const auto& scheme : schemes_) cbColorScheme_->addItem(scheme.first);
  // An index outside the list selects nothing and picks no scheme.
  cbColorScheme_->setCurrentIndex(appSettings().getSetting("editorColorScheme").toInt());
  onGutterCheck(cbGutter_->checkState());
  onLineNumbersCheck(cbLineNumbers_->checkState());
  onColorScheme(cbColorScheme_->currentIndex());
}

void EditorPage::onColorScheme(int index) {
  if (index < 0 || index >= schemes_.size()) return;
  codeEditor_->applySyntaxStyle(schemes_[index].second);
  Preferences::instance()->setEditorColorScheme(index);
  JsonSettingsStore().setValue("editorColorScheme", QString::number(index), "cmdEditor");
  appSettings().setSetting("editorColorScheme", index);
}

void EditorPage::onGutterCheck(int state) {
  codeEditor_->setGutterHidden(state == 0);
  cbLineNumbers_->setEnabled(state != 0);
  Preferences::instance()->setGutterVisible(state != 0);
  JsonSettingsStore().setValue("gutterVisible", QString(state != 0 ? "true" : "false"), "cmdEditor");
  appSettings().setSetting("gutter", state != 0);
}

void EditorPage::onLineNumbersCheck(int state) {
  codeEditor_->setLineNumbersHidden(state == 0);
  Preferences::instance()->setShowGutterLineNumbers(state != 0);
  JsonSettingsStore().setValue("showGutterLineNumbers", QString(state != 0 ? "true" : "false"), "cmdEditor");
  appSettings().setSetting("lineNumbers", state != 0);
}

void EditorPage::onTabIndentSpacesValueChanged(int value) {
  Preferences::instance()->setTabIndentSpaces(value);
  JsonSettingsStore().setValue("tabIndentSpaces", QString::number(value), "cmdEditor");
  appSettings().setSetting("tabIndentSpaces", value);
}

GraphsPage::GraphsPage(QWidget* parent) : FormPage("GraphsPage", kGraphsTabs, parent) {}

AdvancedPage::AdvancedPage(QWidget* parent) : FormPage("AdvancedPage", kAdvancedTabs, parent) {}

void EditorPage::retranslateUi() {
  FormPage::retranslateUi();
  if (auto* group = findChild<QGroupBox*>("currentConfiguration"))
    group->setTitle(QCoreApplication::translate("EditorPage", "Current Configuration"));
}
