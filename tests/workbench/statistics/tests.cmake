# The basic-statistics windows: their program texts, lists, menus and requests.
if(NOT VOR_BUILD_GUI)
  return()
endif()
# The requests open the program room's window, and the interop test runs through its executer.
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_statistics workbench_program)
# The interop test runs on a generated census, through the executer the program room installs: it
# names nothing of that room, so the linker is told to keep the room all the same.
add_dependencies(workbench_sts_census_interop_test censusgen vxapp)
target_link_options(workbench_sts_census_interop_test PRIVATE "LINKER:--no-as-needed")
# The area list of a real variable is run by the console.
add_dependencies(workbench_sts_requests_test vxapp)
