#pragma once

// The expression builder as the administration tool opens it: its lists come from the admin
// dictionary records, in the order the caller gives the entities, and Help shows a placeholder.
// The records are copied into the builder's snapshot and never changed.

#include <QList>
#include <QString>

#include "builders/expression_snapshot.h"

class ExpressionBuilder;
class TVpEntity;

// The snapshot of `entities`: each entity with its variables in their list order, each variable
// with its value labels in stored order.
ExpressionEntityList adminExpressionEntities(const QList<TVpEntity*>& entities);

// A new builder (no parent, deleting itself when closed) over `entities`, starting with `expression`.
ExpressionBuilder* newAdminExpressionBuilder(const QString& expression, const QList<TVpEntity*>& entities);
