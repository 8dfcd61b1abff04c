# The dictionary window: its docks and widgets, the entity tree and its commands, the property
# dialogs.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR})
