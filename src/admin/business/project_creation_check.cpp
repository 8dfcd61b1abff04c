/*
 * Gathers translated lines about an entity tree and its data source, without changing either. The
 * check builds one Walk over a list of lines; the walk goes down the tree, tests each entity's
 * name and variables, and below the root also its references to code, label and weight variables.
 * Entity names are remembered for the whole walk, variable names for one entity only. The data
 * source and the note on the root's variables follow once the tree is done.
 */
#include "business/project_creation_check.h"

#include <QCoreApplication>
#include <QSet>

#include "business/dictionary_json_kinds.h"
#include "model/datasource.h"
#include "model/tvp_entity.h"

namespace {

// The engine refuses longer fields.
constexpr int kMaxFieldLength = 512;

// Gives the code in this unnamed namespace a tr() whose texts belong to the ProjectCreationCheck
// context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ProjectCreationCheck)
};

// The engine looks names up without regard to letter case, aliases included.
TVpVariable* variableNamed(const TVpEntity& entity, const QString& name) {
  // The first match in list order wins, by name or by alias. If the first variable is P03 with
  // alias "age" and the second is named AGE, a search for "AGE" returns P03.
  for (TVpVariable* variable : *entity.getVariables()) {
    if (variable->getName().compare(name, Qt::CaseInsensitive) == 0) return variable;
    if (!variable->getAlias().isEmpty() && variable->getAlias().compare(name, Qt::CaseInsensitive) == 0) return variable;
  }
  return nullptr;
}

// Appends to a list it does not own, which must outlive it. Use a fresh object for each tree,
// because the names seen are never cleared.
class Walk {
 public:
  explicit Walk(QStringList* lines) : lines_(lines) {}

  void entity(const TVpEntity& entity, bool isRoot) {
    // Names are compared in upper case, so "House" and "HOUSE" collide. A blank name is caught by
    // the first test and is therefore never reported as repeated.
    const QString name = entity.getName();
    if (name.trimmed().isEmpty())
      lines_->append(Texts::tr("An entity has no name"));
    else if (seen_.contains(name.toUpper()))
      lines_->append(Texts::tr("Entity name %1 is repeated").arg(name));
    seen_.insert(name.toUpper());

    QSet<QString> variableNames;
    for (const TVpVariable* variable : *entity.getVariables()) {
      variableChecks(name, *variable);
      const QString key = variable->getName().toUpper();
      // An empty name is skipped here because variableChecks has already reported it.
      if (!key.isEmpty() && variableNames.contains(key)) {
        lines_->append(Texts::tr("Entity %1: variable name %2 is repeated").arg(name, variable->getName()));
      }
      variableNames.insert(key);
    }
    // The engine reads only the name, label and mark of the root.
    if (!isRoot) references(entity);

    for (const TVpEntity* child : *entity.getChildren()) this->entity(*child, false);
  }

 private:
  void variableChecks(const QString& entityName, const TVpVariable& variable) {
    const QString name = variable.getName();
    if (name.trimmed().isEmpty()) lines_->append(Texts::tr("Entity %1: a variable has no name").arg(entityName));
    // Stays true unless jsonType clears it. After an unknown type the checks go on, with the type
    // that jsonType returned.
    bool known = true;
    const QString type = DictionaryJsonKinds::jsonType(variable.getVarType(), &known);
    if (!known) {
      lines_->append(
          Texts::tr("Entity %1, variable %2: type \"%3\" is unknown").arg(entityName, name, variable.getVarType()));
    }
    // A length of 512 passes and 513 is reported.
    if (variable.getFieldSize() > kMaxFieldLength) {
      lines_->append(Texts::tr("Entity %1, variable %2: field length %3 is above %4")
                         .arg(entityName, name)
                         .arg(variable.getFieldSize())
                         .arg(kMaxFieldLength));
    }
    for (const ValueLabelElement* element : *variable.getValueLabelElementList()) {
      bool fits = true;
      DictionaryJsonKinds::jsonCode(element->getValue(), type, &fits);
      if (!fits) {
        // The four texts go in through one arg() call, so a "%1" inside a name or a code is left
        // as it is and not taken for a placeholder.
        lines_->append(Texts::tr("Entity %1, variable %2: code \"%3\" does not fit the type %4")
                           .arg(entityName, name, element->getValue(), type));
      }
    }
  }

  void references(const TVpEntity& entity) {
    const QString name = entity.getName();
    const QString code = entity.getRefCode();
    // A missing code variable matters only for a selectable entity; a code that is named must
    // exist and be a string whether or not the entity is selectable.
    if (code.isEmpty()) {
      if (entity.getSelectable())
        lines_->append(Texts::tr("Entity %1 is selectable and has no code variable").arg(name));
    } else if (const TVpVariable* variable = variableNamed(entity, code)) {
      if (DictionaryJsonKinds::jsonType(variable->getVarType()) != "string") {
        lines_->append(Texts::tr("Entity %1: code variable %2 is not a STRING").arg(name, code));
      }
    } else {
      lines_->append(Texts::tr("Entity %1: code variable %2 is not one of its variables").arg(name, code));
    }
    const QString label = entity.getRefLabel();
    if (!label.isEmpty() && variableNamed(entity, label) == nullptr) {
      lines_->append(Texts::tr("Entity %1: label variable %2 is not one of its variables").arg(name, label));
    }
    const QString weight = DictionaryJsonKinds::bareWeight(entity.getWeightVariable(), name);
    if (!weight.isEmpty() && variableNamed(entity, weight) == nullptr) {
      lines_->append(Texts::tr("Entity %1: weight variable %2 is not one of its variables").arg(name, weight));
    }
  }

  QStringList* lines_;
  QSet<QString> seen_;
};

}  // namespace

QStringList ProjectCreationCheck::problems(TVpEntity* root, const Datasource* datasource) const {
  QStringList lines;
  if (root == nullptr) {
    lines.append(Texts::tr("The dictionary has no root entity"));
  } else {
    // One Walk serves the whole tree, so a name repeated in two distant branches is found as well.
    Walk(&lines).entity(*root, true);
  }
  if (datasource != nullptr && datasource->getType().toUpper() == "CSV" &&
      !datasource->getMetadataDataSource()->getCsvHasHeader()) {
    lines.append(Texts::tr("The CSV data source has no header line, so its fields have no names"));
  }
  if (root != nullptr && !root->getVariables()->isEmpty()) {
    // The count replaces %n and selects the plural form, then arg() puts the root's name in %1.
    // These variables have still been through the variable checks of the walk.
    lines.append(QCoreApplication::translate("ProjectCreationCheck", "Ignored: the %n variable(s) of the root entity %1",
                                             nullptr, static_cast<int>(root->getVariables()->size()))
                     .arg(root->getName()));
  }
  return lines;
}
