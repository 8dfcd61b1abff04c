#pragma once

// The RUNDEF assistant's form: name and title, a selection (a file, or inline elements of entity
// and code), a filter with its label, the decimals and the three style files, and below the tabs
// a help panel that explains the control under the mouse. The command text is composed and read
// by the plain writer and reader; the form only moves values in and out of its controls.

#include <QString>
#include <QWidget>

#include "rundef_form.h"
#include "rundef_text_writer.h"

class FilterTab;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class StyleFileField;
class TVpEntity;

class RundefCentralWidget : public QWidget {
  Q_OBJECT

 public:
  // The most rows the Add button lets the element table hold.
  static constexpr int kMaxElements = 2048;

  explicit RundefCentralWidget(const QString& commandText, QWidget* parent = nullptr);

  // The values the controls hold now.
  RundefForm form() const;
  RundefText buildRundefText() const { return ::buildRundefText(form()); }
  // Fills the controls from a RUNDEF text; a clause the text lacks leaves its control as it was,
  // except the name, which is always replaced.
  void readRundefText(const QString& text);

  bool isInlineTabShown() const;
  // Appends an element row without the row limit; answers its index.
  int appendElement(const QString& entity, const QString& code);
  StyleFileField* tableStyleField() const { return tableStyle_; }
  StyleFileField* graphStyleField() const { return graphStyle_; }
  StyleFileField* mapStyleField() const { return mapStyle_; }

  // The filter panel's hint goes to the help panel.
  Q_INVOKABLE void showHelp(const QString& text);

 public slots:
  void on_rundefSelection(const QString& file);
  void on_selectionTableFile(const QString& path);
  void on_selectionGraphFile(const QString& path);
  void on_selectionMapFile(const QString& path);
  void on_btnAddClicked();
  void on_btnRemoveClicked();
  void on_btnClearClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void on_btnOpen();
  void on_btnClear();
  void on_openTableFileName();
  void on_openGraphFileName();
  void on_openMapFileName();
  void on_selectionChange(const QString& text);
  void on_twTableCellChanged(int row, int column);
  void on_entityChanged(const QString& name);

 private:
  void retranslate();
  QWidget* buildRundefTab();
  QWidget* buildInlineTab();
  QWidget* buildOptionsTab();
  QWidget* buildStylesTab();
  // A file chooser among the project's selection folders, or the open dialog when a dictionary is
  // open on its own; `chosen` receives the path.
  void chooseFile(void (RundefCentralWidget::*chosen)(const QString&));
  void watch(QWidget* widget);
  QString cellText(int row, int column) const;

  TVpEntity* rootEntity_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QWidget* tabInline_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
  QTextEdit* teComments_ = nullptr;
  QLineEdit* leName_ = nullptr;
  QLineEdit* leTitle_ = nullptr;
  QComboBox* cbSelection_ = nullptr;
  QPushButton* btnOpen_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QLabel* lbLabel_ = nullptr;
  QLineEdit* leLabel_ = nullptr;
  FilterTab* filterTab_ = nullptr;
  QLineEdit* leLabelFilter_ = nullptr;
  QComboBox* cbEntities_ = nullptr;
  QLabel* lbSize_ = nullptr;
  int codeSize_ = 0;
  QTableWidget* twTable_ = nullptr;
  QLineEdit* leDecimals_ = nullptr;
  QCheckBox* cbDictionaryName_ = nullptr;
  StyleFileField* tableStyle_ = nullptr;
  StyleFileField* graphStyle_ = nullptr;
  StyleFileField* mapStyle_ = nullptr;
};
