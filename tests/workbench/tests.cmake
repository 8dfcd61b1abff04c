# The workbench's libraries, one QtTest program per class.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/builders LINK workbench_builders)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/editor LINK workbench_editor)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/settings LINK workbench_settings)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/project LINK workbench_project)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/shell LINK workbench_shell workbench_program)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/dictionary LINK workbench_dictionary_models)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/dictionary/views LINK workbench_dictionary_views)
# The opening test makes a database under a password from a generated census.
add_dependencies(workbench_main_window_opening_test censusgen vxapp)
