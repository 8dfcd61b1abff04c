# The background worker of the shared GUI library.
if(NOT VOR_BUILD_GUI)
  return()
endif()
vorx_add_qt_test(gui ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(gui_threaded_worker_test PRIVATE
                           SOURCE_SCHEMA_FOLDER="${CMAKE_SOURCE_DIR}/src/gui/res/schemas")
