# The TABLE assistant: its command texts, window, pages and list boxes.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(workbench ${CMAKE_CURRENT_LIST_DIR} LINK workbench_assistants_table)
