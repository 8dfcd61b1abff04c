# The extend wizard with its models, and the split dialog.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
# The extend wizard's secondary database and the screenshots read the generated census.
add_dependencies(admin_admin_extend_wizard_test censusgen vxapp)
add_dependencies(admin_admin_extend_split_screenshot_test censusgen vxapp)
