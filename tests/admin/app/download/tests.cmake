# The download wizard with its pages and workers, and the expression and selection builders it
# opens.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
# The selection builder tests and screenshots read the generated census.
add_dependencies(admin_admin_builders_selection_test censusgen vxapp)
add_dependencies(admin_admin_builders_screenshot_test censusgen vxapp)
# The download wizard's schema check is compared with xmllint on the schema's source file.
target_compile_definitions(admin_admin_download_schema_interop_test PRIVATE
                           SOURCE_SCHEMA_FOLDER="${CMAKE_SOURCE_DIR}/src/gui/res/schemas")
# The download wizard's area page opens the selection builder on the generated census.
add_dependencies(admin_admin_download_area_test censusgen vxapp)
