# The administration tool's program: start-up, settings document and preferences, the log, the
# recent-projects menu and the main window with its ribbon.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(admin ${CMAKE_CURRENT_LIST_DIR} LINK admin_app zovariradev)
# The start-up check runs the program itself.
add_dependencies(admin_admin_app_shell_test VorXAdmin)
