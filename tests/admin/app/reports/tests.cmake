# The shared report windows: the searchable report and the dictionary's variables report.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
