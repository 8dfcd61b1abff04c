# The administration tool's utility library and the members it adds to the shared GUI classes.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../support/admin/admin_support.cmake)
vorx_add_qt_test(admin ${CMAKE_CURRENT_LIST_DIR} LINK zovariradev vor_admin_test_support)
