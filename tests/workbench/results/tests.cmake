# Result records, display tables, the report view and the result writers.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_results)
add_dependencies(workbench_result_census_golden_test censusgen vxapp)
