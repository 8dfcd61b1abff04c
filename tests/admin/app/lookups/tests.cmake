# The lookup tables: their dock, the check report and its exports.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
# The lookup report checks the generated census's provinces.
add_dependencies(admin_admin_lookups_report_test censusgen vxapp)
