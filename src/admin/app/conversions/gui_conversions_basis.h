#pragma once

// The frame of the conversion windows: one fixed form, the six buttons wired to virtual slots that
// do nothing here, an open-file chooser and the shortened display of a chosen path. Subclasses
// give the texts and the work; the window keeps inside the main window's frame when moved.

#include <QMainWindow>
#include <QRect>
#include <QString>

class GuiConversionsBasisForm;
class QLineEdit;

class GuiConversionsBasis : public QMainWindow {
  Q_OBJECT

 public:
  explicit GuiConversionsBasis(QWidget* parent);
  ~GuiConversionsBasis() override;

 protected slots:
  virtual void on_inputBtnClicked();
  virtual void on_outputBtnClicked();
  virtual void on_runBtnClicked() {}
  virtual void on_helpBtnClicked() {}
  virtual void on_loadScheme() {}
  virtual void on_saveScheme() {}

 protected:
  // The chosen file, or an empty text when cancelled (an exception while asking is shown).
  QString chooseFile(const QString& caption, const QString& filter);
  // The field shows the native path shortened to the window's width; its tool tip the whole path.
  void setInputPath(const QString& path);
  void setOutputPath(const QString& path);
  // A chooser filter: the label with its pattern first, all files second.
  QString filterOf(const QString& label, const QString& pattern) const;

  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The window's own texts in the installed language, set again on a change; each conversion adds its title.
  virtual void retranslate();

  GuiConversionsBasisForm* ui = nullptr;
  QString allFilesFilter;
  QString dialogCaption;
  QString dialogFilter;

 private:
  void showPath(QLineEdit* edit, const QString& path);

  // The main window's frame when this window was built.
  QRect parentFrame;
};
