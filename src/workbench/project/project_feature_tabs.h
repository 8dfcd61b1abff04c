#pragma once

// The seven element-directory panels, in the order of the project windows. Programs, Selections
// and Maps supply their sections of the project file; the other four are disabled and write
// nothing.

#include <QJsonArray>
#include <QStringList>

#include "vor_project_feature.h"

class ProgramsTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit ProgramsTab(QWidget* parent = nullptr);
  // "program", with the recent programs given; "executer", with the recent execute sets.
  QJsonArray programSection(const QStringList& lastPrograms) const;
  static QJsonArray executerSection(const QStringList& lastExecuters);

 protected:
  QString title() const override { return tr("Program Directories"); }
};

class SelectionsTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit SelectionsTab(QWidget* parent = nullptr);
  bool isDefaultSelectionValid();
  QJsonArray selectionSection(const QStringList& lastSelections) const;

 public slots:
  void onLocateDefault();

 protected:
  QString title() const override { return tr("Selection Directories"); }
};

class MapsTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit MapsTab(QWidget* parent = nullptr);
  QJsonArray mapSection(const QStringList& lastMaps) const;

 protected:
  QString title() const override { return tr("Map Directories"); }
};

class TableStyleTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit TableStyleTab(QWidget* parent = nullptr);

 protected:
  QString title() const override { return tr("Table Style Files"); }
  void retranslate() override;
};

class GraphStyleTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit GraphStyleTab(QWidget* parent = nullptr);

 protected:
  QString title() const override { return tr("Graph Style Files"); }
  void retranslate() override;
};

class FiltersTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit FiltersTab(QWidget* parent = nullptr);

 protected:
  QString title() const override { return tr("Filters"); }
  void retranslate() override;
};

class DocumentationProTab : public VorProjectFeature {
  Q_OBJECT

 public:
  explicit DocumentationProTab(QWidget* parent = nullptr);

 protected:
  QString title() const override { return tr("Documentation"); }
  QString tableSubject() const override { return tr("documentation file"); }
};
