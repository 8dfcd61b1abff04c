# What every room folder of the administration tool's tests shares: one QtTest program per
# *_test.cpp of the folder, linked with the program's library and the test support.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../../support/admin/admin_support.cmake)

# vorx_add_admin_app_tests(<folder> [INCLUDE <folders...>])
# The started-window header at the top of the tests is seen by every folder; INCLUDE names the
# other test folders whose fixtures the folder's tests use.
function(vorx_add_admin_app_tests folder)
  cmake_parse_arguments(T "" "" "INCLUDE" ${ARGN})
  vorx_add_qt_test(admin ${folder} LINK admin_app zovariradev vor_admin_test_support)
  # The program's library comes before the test support's static copy of the shared GUI classes
  # on the link line; naming zovariradev ahead of everything makes the tests take those classes
  # from it, as the program does, and never a second copy.
  file(GLOB _tests CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  foreach(_test IN LISTS _tests)
    get_filename_component(_name ${_test} NAME_WE)
    target_link_options(admin_${_name} PRIVATE "$<TARGET_FILE:zovariradev>")
    target_include_directories(admin_${_name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR} ${T_INCLUDE})
  endforeach()
endfunction()
