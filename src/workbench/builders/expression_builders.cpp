#include "expression_builders.h"

#include <QUrl>

#include "app_settings.h"
#include "builders/expression_builder.h"
#include "entity_tree.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"

void showExpressionHelp() {
  const QString address =
      Preferences::instance()->readLanguage() == "Process_es"
          ? appSettings()
                .getSetting("helpExpressionAddressSpanish", "https://help.ostrel.example/vorx/es/filter.html")
                .toString()
          : appSettings()
                .getSetting("helpExpressionAddressEnglish", "https://help.ostrel.example/vorx/en/filter.html")
                .toString();
  uiPrompter().openUrl(QUrl(address));
}

ExpressionBuilder* newExpressionBuilder(const QString& expression, TVorEntity* root) {
  auto* builder = new ExpressionBuilder(expression);
  ExpressionEntityList entities;
  collectEntityTree(root, &entities);
  builder->setEntityList(entities);
  builder->setHelp(showExpressionHelp);
  return builder;
}
