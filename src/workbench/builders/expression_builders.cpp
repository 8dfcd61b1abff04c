/*
 * Creates an expression builder loaded with a snapshot of the dictionary and with its help
 * callback.
 */
#include "expression_builders.h"

#include "app_settings.h"
#include "builders/expression_builder.h"
#include "entity_tree.h"
#include "help/documentation_window.h"
#include "preferences.h"

// No address is set by default: the help is then the installed guide.
void showExpressionHelp() {
  // Any language other than "Process_es" uses the English setting.
  const QString address =
      Preferences::instance()->readLanguage() == "Process_es"
          ? appSettings().getSetting("helpExpressionAddressSpanish", QString()).toString()
          : appSettings().getSetting("helpExpressionAddressEnglish", QString()).toString();
  vorxgui::openHelp(address, "vorxprocess-guide.md");
}

// The builder is made without a parent, so the caller has to see to its deletion. `root` must not
// be null, because collectEntityTree reads it at once.
ExpressionBuilder* newExpressionBuilder(const QString& expression, TVorEntity* root) {
  auto* builder = new ExpressionBuilder(expression);
  ExpressionEntityList entities;
  collectEntityTree(root, &entities);
  builder->setEntityList(entities);
  builder->setHelp(showExpressionHelp);
  return builder;
}
