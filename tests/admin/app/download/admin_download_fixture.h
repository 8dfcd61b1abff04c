#pragma once

// The download wizard as the tools tool bar opens it, over a dictionary chosen through the
// scripted prompter, and small helpers over its pages and the shared tool state.

#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTreeView>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include "business/admin_globals.h"
#include "down_load_wizard.h"
#include "down_step1.h"
#include "down_step2.h"
#include "down_step3.h"
#include "down_step4.h"
#include "down_step5.h"
#include "filedialog/vortab_file_dialog.h"
#include "gui_test_main.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"

namespace admindownload {

// A wizard over `path`, deleted with the fixture (before the dialog that holds its file).
class Wizard {
 public:
  // `beforeWizard` queues the answers of the prompts the wizard's construction brings.
  explicit Wizard(const QString& path, const std::function<void()>& beforeWizard = {})
      : dialog_(std::make_unique<VortabFileDialog>("Open Dictionary", "DEFAULT")) {
    vortest::gui::prompter().answer(path);
    dialog_->selectOpenFile(true);
    if (beforeWizard) beforeWizard();
    wizard_ = new DownLoadWizard(nullptr, *dialog_);
  }
  ~Wizard() { delete wizard_.data(); }
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  DownLoadWizard* operator->() const { return wizard_.data(); }
  DownLoadWizard* get() const { return wizard_.data(); }
  bool alive() const { return !wizard_.isNull(); }
  template <typename Page>
  Page* page(int id) const {
    return qobject_cast<Page*>(wizard_->page(id));
  }
  DownStep1* step1() const { return page<DownStep1>(0); }
  DownStep2* step2() const { return page<DownStep2>(1); }
  DownStep3* step3() const { return page<DownStep3>(2); }
  DownStep4* step4() const { return page<DownStep4>(3); }
  DownStep5* step5() const { return page<DownStep5>(4); }
  template <typename Widget>
  Widget* widget(int id, const char* name) const {
    return wizard_->page(id)->findChild<Widget*>(QLatin1String(name));
  }

 private:
  std::unique_ptr<VortabFileDialog> dialog_;
  QPointer<DownLoadWizard> wizard_;
};

inline TVpEntity* toolRoot() { return AdminGlobals::getToolRootEntity(); }
inline ConfigDb* downloadDb() { return AdminGlobals::getConfigDownload()->getDataBase(); }

inline TVpEntity* entityNamed(TVpEntity* root, const QString& name) {
  if (root == nullptr) return nullptr;
  if (root->getName() == name) return root;
  for (TVpEntity* child : *root->getChildren())
    if (TVpEntity* found = entityNamed(child, name)) return found;
  return nullptr;
}

inline TVpVariable* variableNamed(TVpEntity* entity, const QString& name) {
  for (TVpVariable* variable : *entity->getVariables())
    if (variable->getName() == name) return variable;
  return nullptr;
}

// "ENTITY.VARIABLE" of every checked variable, in pre-order.
inline QStringList checkedVariables(TVpEntity* entity) {
  QStringList names;
  if (entity == nullptr) return names;
  for (TVpVariable* variable : *entity->getVariables())
    if (variable->getChecked() != 0) names << entity->getName() + "." + variable->getName();
  for (TVpEntity* child : *entity->getChildren()) names << checkedVariables(child);
  return names;
}

// Selects the entity of that name in a tree view over the tool root entity.
inline void selectEntity(QTreeView* view, const QString& name) {
  const QModelIndexList found =
      view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
  QVERIFY2(!found.isEmpty(), qPrintable(name));
  view->setCurrentIndex(found.first());
}

inline QStringList actionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions())
    texts << (action->isEnabled() ? action->text() : "(" + action->text() + ")");
  return texts;
}

inline void trigger(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action->trigger();
  QFAIL(qPrintable("no menu item " + text));
}

inline QString writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

}  // namespace admindownload
