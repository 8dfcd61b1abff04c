# The database tool windows: append, merge, consolidate and convert, and their report.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
# The tool windows cut census slices and generate a census with these programs.
add_dependencies(admin_admin_tools_windows_test censusgen vxapp)
add_dependencies(admin_admin_tools_append_screenshot_test censusgen vxapp)
