#pragma once

// A scratch folder with what a project names: a working folder with element folders, a results
// folder and a small dictionary file, and helpers that type into the project windows.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "project_panels.h"
#include "scratch_dir.h"

namespace projecttest {

class ProjectFolder {
 public:
  ProjectFolder() {
    for (const char* folder : {"work/progs", "work/sels", "work/maps", "results", "out"}) QDir(root()).mkpath(folder);
    QFile dictionary(path("census.vxdb"));
    if (dictionary.open(QIODevice::WriteOnly)) dictionary.write("dictionary");
  }

  QString root() const { return QString::fromStdString(scratch_.path()); }
  QString path(const QString& name) const { return root() + "/" + name; }
  // The file's text with this folder and today's date replaced, for comparing with a golden file.
  QByteArray normalized(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().replace(root().toUtf8(), "$SCRATCH").replace(projectDateText().toUtf8(), "$TODAY");
  }

 private:
  ScratchDir scratch_;
};

inline void typeInto(QWidget* panel, const char* field, const QString& text) {
  panel->findChild<QLineEdit*>(field)->setText(text);
}

inline void press(QWidget* panel, const char* name) { emit panel->findChild<QPushButton*>(name)->pressed(); }

inline QTableWidget* table(QWidget* panel) { return panel->findChild<QTableWidget*>("tableWidget"); }

// Types a row as the user does: each cell passes through the panel's change handling.
inline void typeRow(QWidget* panel, int row, const QString& label, const QString& location) {
  QTableWidget* rows = table(panel);
  rows->item(row, 0)->setText(label);
  rows->item(row, 1)->setText(location);
}

}  // namespace projecttest
