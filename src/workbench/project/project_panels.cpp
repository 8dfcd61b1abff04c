/*
 * Creates the eight panels with their model and fixes the order both project windows use. Position
 * in all() and index in name() must agree: 3 is maps in both. The panels belong to the Qt parent,
 * the model to this struct.
 */
#include "project_panels.h"

#include <QCoreApplication>

// Members are initialised in the order the header declares them, so model must stay last there to
// receive panel pointers that are already set.
ProjectPanels::ProjectPanels(QWidget* parent)
    : general(new GeneralTab(parent)),
      programs(new ProgramsTab(parent)),
      selections(new SelectionsTab(parent)),
      maps(new MapsTab(parent)),
      tableStyles(new TableStyleTab(parent)),
      graphStyles(new GraphStyleTab(parent)),
      filters(new FiltersTab(parent)),
      documentation(new DocumentationProTab(parent)),
      model(std::make_unique<VorProjectModel>(general, programs, selections, maps, tableStyles, graphStyles, filters,
                                              documentation)) {}

std::array<QWidget*, 8> ProjectPanels::all() const {
  return {general, programs, selections, maps, tableStyles, graphStyles, filters, documentation};
}

QString ProjectPanels::name(int index) {
  static const char* const names[] = {QT_TRANSLATE_NOOP("ProjectPanels", "General"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Programs"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Selections"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Maps"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Table Styles"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Graph Styles"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Filters"),
                                      QT_TRANSLATE_NOOP("ProjectPanels", "Documentation")};
  // Translated on each call, so a window asking again after a language change gets the new text.
  // The index must be 0 to 7.
  return QCoreApplication::translate("ProjectPanels", names[index]);
}
