# Business_VorAdmin: the dictionary tree and creation schemes as JSON, the project file and the
# application state, checked against the engine that reads them.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../support/admin/admin_support.cmake)
# zovariradev named here, so that the shared GUI classes come from it and not a second time from
# the test support's static copy.
vorx_add_qt_test(admin ${CMAKE_CURRENT_LIST_DIR} LINK Business_VorAdmin zovariradev vor_admin_test_support)
# The engine checks read CSV sources through the plug-in, and one builds a database with vxapp.
add_dependencies(admin_business_project_engine_test csvfeed)
add_dependencies(admin_business_project_create_test csvfeed vxapp)
