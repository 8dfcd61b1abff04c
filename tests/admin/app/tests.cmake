# The administration tool's program: start-up, settings document and preferences, the log, the
# recent-projects menu and the main window with its ribbon.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../support/admin/admin_support.cmake)
vorx_add_qt_test(admin ${CMAKE_CURRENT_LIST_DIR} LINK admin_app zovariradev vor_admin_test_support)
# The program's library comes before the test support's static copy of the shared GUI classes on
# the link line; naming zovariradev ahead of everything makes the tests take those classes from it,
# as the program does, and never a second copy.
file(GLOB _admin_app_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
foreach(_test IN LISTS _admin_app_tests)
  get_filename_component(_name ${_test} NAME_WE)
  target_link_options(admin_${_name} PRIVATE "$<TARGET_FILE:zovariradev>")
endforeach()
# The start-up check runs the program itself.
add_dependencies(admin_admin_app_shell_test VorXAdmin)
# The selection builder tests and screenshots read the generated census.
add_dependencies(admin_admin_builders_selection_test censusgen vxapp)
add_dependencies(admin_admin_builders_screenshot_test censusgen vxapp)
# The tool windows cut census slices and generate a census with these programs.
add_dependencies(admin_admin_tools_windows_test censusgen vxapp)
add_dependencies(admin_admin_tools_append_screenshot_test censusgen vxapp)
# The database-creation runs read their CSV source through the plug-in.
add_dependencies(admin_admin_creation_run_test csvfeed)
add_dependencies(admin_admin_creation_log_golden_test csvfeed)
add_dependencies(admin_admin_creation_main_window_test csvfeed)
# The data-source docks read SPSS and STATA fixtures.
include(${CMAKE_SOURCE_DIR}/tests/support/readstat/readstat_writer.cmake)
target_link_libraries(admin_admin_datasources_frame_test PRIVATE vor_readstat_writer)
target_link_libraries(admin_admin_datasources_file_docks_test PRIVATE vor_readstat_writer)
target_link_libraries(admin_admin_app_data_sources_test PRIVATE vor_readstat_writer)
add_dependencies(admin_admin_datasources_csv_fields_test csvfeed)
# The download wizard's schema check is compared with xmllint on the schema's source file.
target_compile_definitions(admin_admin_download_schema_interop_test PRIVATE
                           SOURCE_SCHEMA_FOLDER="${CMAKE_SOURCE_DIR}/src/gui/res/schemas")
# The extend wizard's secondary database and the screenshots read the generated census.
add_dependencies(admin_admin_extend_wizard_test censusgen vxapp)
add_dependencies(admin_admin_extend_split_screenshot_test censusgen vxapp)
# The download wizard's area page opens the selection builder on the generated census.
add_dependencies(admin_admin_download_area_test censusgen vxapp)
# The lookup report checks the generated census's provinces.
add_dependencies(admin_admin_lookups_report_test censusgen vxapp)
# The creation road makes a real database from a CSV source.
add_dependencies(admin_admin_creation_road_test csvfeed)
# The creation road over the generated census's CSPro, CSV and SPSS sources, against the console.
add_dependencies(admin_admin_creation_sources_road_test censusgen vxapp csvfeed spssfeed)
add_dependencies(admin_admin_quiet_run_test csvfeed)
