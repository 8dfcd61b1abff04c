#pragma once

// The frame of the workbench's information panel: tabs over a bar with Close and Help. What the
// tabs hold is the concrete panel's; every kind set rebuilds them.

#include <QString>

#include "workbench_windows.h"

class QFormLayout;
class QPushButton;
class QTabWidget;

class AppProperties : public InformationPanel {
  Q_OBJECT

 public:
  AppProperties(const QString& name, const QString& title);

  virtual void refreshTabs() = 0;
  virtual void setInformationKind(const QString& kind) = 0;
  virtual void setPanelName(const QString& name) { name_ = name; }
  virtual void setPanelTitle(const QString& title) { setTitleText(title); }
  virtual void adjustPathWidth() = 0;
  virtual void buildGeneralTab() = 0;
  virtual void buildDocumentationTab() = 0;
  virtual void retranslatePanel();

  // Callers that only know the main window's panel set the kind through here.
  void setKind(const QString& kind) final { setInformationKind(kind); }

  const QString& panelName() const { return name_; }
  QTabWidget* tabs() const { return tabs_; }

 signals:
  void displayMsgStatusBar(QString message);

 public slots:
  void on_bClose_clicked();
  void on_bHelp_clicked();
  virtual void on_PathChanged(QString path);
  virtual void on_AppmsgReferedFields(QString message);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Stores the kind and makes the kept title the window title.
  void storeKind(const QString& kind) { InformationPanel::setKind(kind); }

 private:
  QTabWidget* tabs_;
  QWidget* content_;
  QWidget* buttonBar_;
  QFormLayout* layout_;
  QString name_;
  QPushButton* close_;
  QPushButton* help_;
};
