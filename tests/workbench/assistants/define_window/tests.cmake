# The DEFINE assistant window, its function pages and its command text.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_assistants)
add_dependencies(workbench_define_assistant_window_test vxapp)
