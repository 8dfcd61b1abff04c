/*
 * Declares five form pages for a preferences window, each set up by its own constructor.
 * ProcessPage, TablesPage and EditorPage add slots that receive a control's new value or index.
 * Only EditorPage has data members: its slots and private helpers share the preview editor, the
 * controls, the sample text and the scheme list, so the constructor has to set the control
 * pointers before a slot uses them.
 */
#pragma once

// The workbench's pages of the preferences window after General: Process, Tables, Editor, Graphs
// and Advanced. Each bound control stores its value as soon as it changes.

#include <QCheckBox>
#include <QComboBox>
#include <QPair>
#include <QSpinBox>

#include "prefs/form_page.h"

class QCodeEditor;
class QStyleSyntaxHighlighter;
class QSyntaxStyle;

class ProcessPage : public FormPage {
  Q_OBJECT

 public:
  explicit ProcessPage(QWidget* parent = nullptr);

 public slots:
  void onDecimalValueChanged(int value);
};

class TablesPage : public FormPage {
  Q_OBJECT

 public:
  explicit TablesPage(QWidget* parent = nullptr);

 public slots:
  void onSeparatorIndexChanged(int index);
};

class EditorPage : public FormPage {
  Q_OBJECT

 public:
  explicit EditorPage(QWidget* parent = nullptr);

  QCodeEditor* preview() const { return codeEditor_; }

 public slots:
  void onColorScheme(int index);
  void onGutterCheck(int state);
  void onLineNumbersCheck(int state);
  void onTabIndentSpacesValueChanged(int value);

  void retranslateUi() override;

 private:
  void loadSettings();
  void nameBuiltinScheme();
  void initPreview();

  QCodeEditor* codeEditor_;
  QCheckBox* cbGutter_;
  QCheckBox* cbLineNumbers_;
  QComboBox* cbColorScheme_;
  QSpinBox* sbIndentSpaces_;
  QString sample_;
  // Null until a highlighter is assigned, unlike the control pointers above, which have no initial
  // value of their own.
  QStyleSyntaxHighlighter* highlighter_ = nullptr;
  // Pairs a text with a style. The pointers are raw, so clearing the list frees no style.
  QList<QPair<QString, QSyntaxStyle*>> schemes_;
};

class GraphsPage : public FormPage {
  Q_OBJECT

 public:
  explicit GraphsPage(QWidget* parent = nullptr);
};

class AdvancedPage : public FormPage {
  Q_OBJECT

 public:
  explicit AdvancedPage(QWidget* parent = nullptr);
};
