# Shape layers, the map view, classes, palettes and mapping data.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_maps)
