/*
 * Turns the variables chosen on the method page into TABLE command text. An empty list as the
 * result means the input was refused, and TableAssistantWindow then emits nothing and stays open.
 */
#include "stats_quantile_tab.h"

#include "common_command_set.h"
#include "quoted_text.h"
#include "table_assistant_common_list_view.h"
#include "table_central_widget.h"

StatsQuantileTab::StatsQuantileTab(TVorEntity* root, const QString& commandText, TableCentralWidget* central)
    : CommonFunctionTab(root, commandText, central) {
  hideByLists();
}

QStringList StatsQuantileTab::buildTableText(const QString& keyword) {
  if (!checkVariables()) return {};
  QStringList variables;
  if (!acceptedItems(variablesList(), &variables)) return {};
  const QString name = central_->tableName();
  const QString closing = CommonCommandSet::weightTallyLines(weightText(), tallyText());
  if (!keyword.contains("quantile")) {
    if (!name.isEmpty() && !QuotedText::acceptName(name)) return {};
    return {"table " + name + " as " + keyword + "\n\tof " + variables.join(",") + "\n" + closing};
  }
  if (!QuotedText::acceptName(CommonCommandSet::commandName(name, 1))) return {};
  QStringList commands;
  // The numbering starts at 1 but the list at 0: with variables A, B and C, k runs from 1 to 3 and
  // takes them in turn, giving three commands with the same closing lines.
  for (int k = 1; k <= variables.size(); ++k)
    commands << "table " + CommonCommandSet::commandName(name, k) + " as " + keyword + "\n\tof " +
                    variables.at(k - 1) + "\n" + closing;
  return commands;
}
