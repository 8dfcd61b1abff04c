# The create-database wizard, its run, its log and its report.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
# The database-creation runs read their CSV source through the plug-in.
add_dependencies(admin_admin_creation_run_test csvfeed)
add_dependencies(admin_admin_creation_log_golden_test csvfeed)
add_dependencies(admin_admin_creation_main_window_test csvfeed)
# The creation road makes a real database from a CSV source.
add_dependencies(admin_admin_creation_road_test csvfeed)
# The creation road over the generated census's CSPro, CSV and SPSS sources, against the console.
add_dependencies(admin_admin_creation_sources_road_test censusgen vxapp csvfeed spssfeed)
# The creation road through the docks from the census's CSPro dictionary, against the console.
add_dependencies(admin_admin_creation_docks_road_test censusgen vxapp csvfeed spssfeed)
# Its STATA source is written at test time by the shared fixture writer.
include(${CMAKE_SOURCE_DIR}/tests/support/readstat/readstat_writer.cmake)
target_link_libraries(admin_admin_creation_docks_road_test PRIVATE vor_readstat_writer)
