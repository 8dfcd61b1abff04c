#pragma once

// The frame every data-source dock shares: a General page (the kind and the file) and a Fields
// page (the source's fields), a Close and a Help button, and the steps that read a source file
// and record it in the project. The per-format docks build the pages and make the importers.

#include <QDockWidget>
#include <QPoint>
#include <QString>
#include <memory>

class DataSourceLayout;
class Preferences;
class QFormLayout;
class QPushButton;
class QTabWidget;
class SourceFieldPropertiesFrm;
class TDataImport;
class TVpDataProvider;
class TVpSourceField;
class VariableFilePickUp;

class AppProperties : public QDockWidget {
  Q_OBJECT

 public:
  // `title` is the text before translation, in this class's context: the dock shows it in the
  // language of the moment.
  AppProperties(const QString& name, const QString& title);
  ~AppProperties() override;

  void setMainWindowWidth(int width) { mainWindowWidth_ = width; }
  void setMainWindowHeight(int height) { mainWindowHeight_ = height; }
  void setMainWindowPos(const QPoint& pos) { mainWindowPos_ = pos; }
  TVpDataProvider* dataProvider() const { return provider_; }
  QTabWidget* tabs() const { return tabWidget_; }
  VariableFilePickUp* filePickUp() const { return pickUp_; }

  // The General page, then the Fields page.
  void buildTabs();
  // The pages built anew and the frame's texts, in the language of the moment.
  virtual void retranslate();

 signals:
  void displayMsgStatusBar(QString text);

 public slots:
  void on_bClose_clicked();
  void on_bHelp_clicked();
  virtual void on_PathChanged(QString path) = 0;
  virtual void on_SelectedField(TVpSourceField* sourceField);
  virtual void on_AppmsgReferedFields(QString text);
  void on_PropertiesChanged();

 protected:
  virtual void buildGeneralTab() = 0;
  virtual void buildFieldsTab() = 0;
  virtual void refreshPathDisplay() = 0;

  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Reads the file with `importer`, which the dock takes. True when it had a layout: the dock's
  // provider is then a new one made from it and the pages are cleared for the caller to rebuild.
  // Otherwise a box tells, and nothing changes.
  bool readDataSource(std::unique_ptr<TDataImport> importer, const QString& path);
  // The picked file becomes the pick-up's path, its folder the start of the next pick and, by
  // kind, the remembered folder; the provider takes it as data and layout file.
  void applyChosenPath(const QString& path, const QString& kind);
  // The project's data source takes the file; the project is to be saved.
  void storeSourceFile(const QString& path);
  void setFilePickUp(VariableFilePickUp* pickUp) { pickUp_ = pickUp; }
  // Takes the pages out of the tab widget and frees them.
  void clearPages();

  QWidget* generalPage_ = nullptr;
  QWidget* fieldsPage_ = nullptr;
  QString kind_;
  Preferences* preferences_ = nullptr;

 private:
  // The title, the buttons and their tips.
  void retranslateFrame();

  QByteArray titleSource_;
  QTabWidget* tabWidget_ = nullptr;
  VariableFilePickUp* pickUp_ = nullptr;
  TVpDataProvider* provider_ = nullptr;
  // The layout of the last successful read; the first provider is the caller's.
  std::unique_ptr<DataSourceLayout> ownLayout_;
  QPushButton* bClose_ = nullptr;
  QPushButton* bHelp_ = nullptr;
  int mainWindowWidth_ = 0;
  int mainWindowHeight_ = 0;
  QPoint mainWindowPos_;

 protected:
  void setInitialProvider(TVpDataProvider* provider) { provider_ = provider; }
};
