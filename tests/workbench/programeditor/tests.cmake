# The program editor, its tabs, dialogs and counters, the tree model and the closable dock.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_program_editor)
