# The administration tool's utility library and the members it adds to the shared GUI classes.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../support/admin/admin_support.cmake)
vorx_add_qt_test(admin ${CMAKE_CURRENT_LIST_DIR} LINK zovariradev vor_admin_test_support)
# The module that holds vorxgui in the program: the utility library, which takes an archive whole,
# or vorxgui itself where it is shared (cmake/InternalLibraries.cmake).
if(VOR_INTERNAL_LIBRARY_TYPE STREQUAL "SHARED")
  target_compile_definitions(admin_one_prompter_test PRIVATE VORX_GUI_MODULE="libvorxgui.so")
else()
  target_compile_definitions(admin_one_prompter_test PRIVATE VORX_GUI_MODULE="libzovariradev.so")
endif()
