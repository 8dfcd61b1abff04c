# The program and execute-set windows, the executer of generated programs and the runner seam.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_program)
# The quiet session runs the demonstration program over a generated census.
add_dependencies(workbench_quiet_run_slow_test censusgen vxapp)
