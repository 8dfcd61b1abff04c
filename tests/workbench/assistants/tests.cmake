# The assistant base, the WEIGHT widget and the DEFINE central form with its tabs.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_assistants)
