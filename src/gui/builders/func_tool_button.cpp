/*
 * Fills a drop-down menu from one fixed table and turns a choice into a signal. The constructor
 * walks the table and gives each entry its full call as tool tip; triggering the entry emits the
 * signal of its table row with that text.
 */
#include "builders/func_tool_button.h"

#include <QToolButton>

#include "builders/tool_tip_button_menu.h"
#include "builders/tool_button_style.h"

const std::vector<FuncToolButton::Function>& FuncToolButton::functions() {
  // QT_TR_NOOP only marks the placeholders for translation. The lookup is left to tr() in the
  // constructor, so the shared static table does not fix a language.
  static const std::vector<Function> table = {
      {"ABS", QT_TR_NOOP("(<numeric_expression>)"), &FuncToolButton::executeAbs},
      {"CMPCODE", QT_TR_NOOP("(<entity>)"), &FuncToolButton::executeCmpcode},
      {"LENGTH", QT_TR_NOOP("(<string_expression>)"), &FuncToolButton::executeLength},
      {"LOG", QT_TR_NOOP("(<numeric_expression>)"), &FuncToolButton::executeLog},
      {"LOWER", QT_TR_NOOP("(<string_expression>)"), &FuncToolButton::executeLower},
      {"MISSING", QT_TR_NOOP("(<variable>)"), &FuncToolButton::executeMissing},
      {"NOTAPP", QT_TR_NOOP("(<variable>)"), &FuncToolButton::executeNotapp},
      {"POS", QT_TR_NOOP("(<string_variable>,<target_string>)"), &FuncToolButton::executePos},
      {"SQRT", QT_TR_NOOP("(<numeric_expression>)"), &FuncToolButton::executeSqrt},
      {"STR", QT_TR_NOOP("(<numeric_expression>)"), &FuncToolButton::executeStr},
      {"SUBSTR", QT_TR_NOOP("(<string_expression>,<start>,<length>)"), &FuncToolButton::executeSubstr},
      {"TRIM", QT_TR_NOOP("(<string_expression>)"), &FuncToolButton::executeTrim},
      {"UPPER", QT_TR_NOOP("(<string_expression>)"), &FuncToolButton::executeUpper},
      {"VAL", QT_TR_NOOP("(<string_expression>)"), &FuncToolButton::executeVal},
  };
  return table;
}

FuncToolButton::FuncToolButton(QWidget* parent)
    : QAction(parent),
      button_(new QToolButton(parent)),
      menu_(std::make_unique<ToolTipButtonMenu>(nullptr, static_cast<int>(functions().size()))) {
  for (const Function& function : functions()) {
    QAction* entry = menu_->addAction(QString::fromLatin1(function.name));
    entry->setToolTip(QString::fromLatin1(function.name) + tr(function.argumentTemplate));
    const Signal signal = function.signal;
    // The tool tip is also the text that is emitted, so changing it for display changes what
    // receivers get.
    connect(entry, &QAction::triggered, this, [this, entry, signal] { emit(this->*signal)(entry->toolTip()); });
  }
  setMenu(menu_.get());
  styleBuilderToolButton(button_, this);
}

// Defined here because unique_ptr needs the complete ToolTipButtonMenu to delete it, and the
// header only declares that class.
FuncToolButton::~FuncToolButton() = default;
