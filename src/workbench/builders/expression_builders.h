#pragma once

// The expression builder as the workbench opens it: over the open dictionary, with the
// workbench's help page.

#include <QString>

class ExpressionBuilder;
class TVorEntity;

// Opens the help page on building a filter in the browser: the Spanish page under the Spanish
// interface, the English one under every other; both addresses are application settings.
void showExpressionHelp();

// A new builder on `expression` over the entity tree of `root` with the workbench's help. The
// caller connects the signal it wants and shows it; the window deletes itself when closed.
ExpressionBuilder* newExpressionBuilder(const QString& expression, TVorEntity* root);
