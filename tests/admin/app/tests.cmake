# The administration tool's tests live in the folders of its rooms, each registered from there. A
# test file at this level, beside the started-window header the rooms share, is registered here.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
