# The result table window over real runs.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_resultwindow)
add_dependencies(workbench_process_table_test censusgen vxapp)
add_dependencies(workbench_process_table_exports_test censusgen vxapp)
add_dependencies(workbench_output_file_test censusgen vxapp)
add_dependencies(workbench_ordering_forms_test censusgen vxapp)
