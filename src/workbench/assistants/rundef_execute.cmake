# The RUNDEF and EXECUTE assistants: their command texts, forms and windows, on the assistants' base.
file(GLOB _commands_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/rundef/*.cpp ${CMAKE_CURRENT_LIST_DIR}/rundef/*.h
     ${CMAKE_CURRENT_LIST_DIR}/execute/*.cpp ${CMAKE_CURRENT_LIST_DIR}/execute/*.h)
vor_add_internal_library(workbench_assistants_commands ${_commands_sources})
set_target_properties(workbench_assistants_commands PROPERTIES AUTOMOC ON)
target_include_directories(workbench_assistants_commands PUBLIC ${CMAKE_CURRENT_LIST_DIR}/rundef
                           ${CMAKE_CURRENT_LIST_DIR}/execute)
target_link_libraries(workbench_assistants_commands PUBLIC workbench_assistants PRIVATE vor_warnings)
