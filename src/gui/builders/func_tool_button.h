#pragma once

// The expression builder's tool-bar button of the command language's functions: a drop-down menu
// with one entry per function. Choosing one emits that function's signal with its call template,
// the name followed by its argument placeholders, e.g. "ABS(<numeric_expression>)".

#include <QAction>
#include <QString>

#include <memory>
#include <vector>

class QToolButton;
class ToolTipButtonMenu;

class FuncToolButton : public QAction {
  Q_OBJECT

 public:
  using Signal = void (FuncToolButton::*)(QString);
  struct Function {
    const char* name;
    // Translatable: the placeholders the user replaces by hand.
    const char* argumentTemplate;
    Signal signal;
  };
  // The menu's functions, in menu order.
  static const std::vector<Function>& functions();

  // The tool button is a child of `parent`, which places it in its tool bar.
  explicit FuncToolButton(QWidget* parent);
  ~FuncToolButton() override;

  QToolButton* button() const { return button_; }
  ToolTipButtonMenu* functionMenu() const { return menu_.get(); }

 signals:
  void executeAbs(QString call);
  void executeCmpcode(QString call);
  void executeLength(QString call);
  void executeLog(QString call);
  void executeLower(QString call);
  void executeMissing(QString call);
  void executeNotapp(QString call);
  void executePos(QString call);
  void executeSqrt(QString call);
  void executeStr(QString call);
  void executeSubstr(QString call);
  void executeTrim(QString call);
  void executeUpper(QString call);
  void executeVal(QString call);

 private:
  QToolButton* button_;
  std::unique_ptr<ToolTipButtonMenu> menu_;
};
