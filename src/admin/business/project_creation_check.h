#pragma once

// What database creation will refuse or ignore in a project as the project file stores it: the
// list the save report shows. Saving never waits for it: the user's work is written whatever it
// holds, and this list tells what must still be mended before a database can be made from it.

#include <QStringList>

#include "business/business_export.h"

class Datasource;
class TVpEntity;

class BUSINESS_VORADMIN_API ProjectCreationCheck {
 public:
  // One line per problem: the tree's in pre-order, then the data source's, then what is ignored.
  // Either argument may be null.
  QStringList problems(TVpEntity* root, const Datasource* datasource) const;
};
