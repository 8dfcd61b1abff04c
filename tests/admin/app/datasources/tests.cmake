# The data sources of a project: connected through the ribbon, their docks and field tables.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
# The data-source docks read SPSS and STATA fixtures.
include(${CMAKE_SOURCE_DIR}/tests/support/readstat/readstat_writer.cmake)
target_link_libraries(admin_admin_datasources_frame_test PRIVATE vor_readstat_writer)
target_link_libraries(admin_admin_datasources_file_docks_test PRIVATE vor_readstat_writer)
target_link_libraries(admin_admin_app_data_sources_test PRIVATE vor_readstat_writer)
add_dependencies(admin_admin_datasources_csv_fields_test csvfeed)
