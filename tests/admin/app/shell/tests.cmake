# The administration tool's shell: start-up, settings document and preferences, the log, the
# recent-projects menu and the main window with its ribbon and project commands.
if(NOT VOR_BUILD_GUI)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../admin_app_tests.cmake)
vorx_add_admin_app_tests(${CMAKE_CURRENT_LIST_DIR} INCLUDE ${CMAKE_CURRENT_LIST_DIR}/../creation)
# The start-up check runs the program itself.
add_dependencies(admin_admin_app_shell_test VorXAdmin)
add_dependencies(admin_admin_quiet_run_test csvfeed)
# The language walk creates a database from the CSV source of its project.
add_dependencies(admin_admin_app_language_walk_test csvfeed)
