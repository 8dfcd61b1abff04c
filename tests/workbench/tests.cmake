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
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/dictionary/properties LINK workbench_dictionary_properties)
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/dictionary/document LINK workbench_dictionary_document)
# The program's own resource registration, checked against every resource list of the build.
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_app_resources)
target_compile_definitions(workbench_workbench_resources_test PRIVATE VORX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           VORX_BINARY_DIR="${CMAKE_BINARY_DIR}")
# The language walk opens the program's own windows, as the program links them.
target_link_libraries(workbench_language_walk_test PRIVATE workbench_app_resources workbench_assistants
                      workbench_builders workbench_charts workbench_dictionary_document workbench_dictionary_models
                      workbench_dictionary_views workbench_editor workbench_maps workbench_project workbench_results
                      workbench_resultwindow workbench_settings workbench_assistants_commands workbench_statistics
                      workbench_assistants_table)
# The language walk runs a program over a generated census.
add_dependencies(workbench_language_walk_test censusgen vxapp)
# The start test runs the program itself on the files it is given.
add_dependencies(workbench_workbench_start_test VorXProcess)
# The opening test makes a database under a password from a generated census.
add_dependencies(workbench_main_window_opening_test censusgen vxapp)
# The selection builder as the workbench opens it works on the generated census.
add_dependencies(workbench_selection_window_test censusgen vxapp)
# Every window the ribbon opens fits a small screen, in each language, with the program's own windows.
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR}/windows LINK
                 workbench_app_resources workbench_assistants workbench_builders workbench_charts
                 workbench_dictionary_document workbench_dictionary_models workbench_dictionary_views workbench_editor
                 workbench_maps workbench_program workbench_project workbench_results workbench_resultwindow
                 workbench_settings workbench_shell workbench_assistants_commands workbench_statistics
                 workbench_assistants_table)
