/*
 * Each call of the stored factory allocates a new ShapeFileViewer, without a parent.
 */
#include "install_map_viewer.h"

#include "shape_file_viewer.h"
#include "workbench_windows.h"

void installMapViewer() {
  workbenchWindows().mapViewer = [](const QString& path) -> MapViewerFrame* { return new ShapeFileViewer(path); };
}
