# The engine's C interface as a C caller meets it: a C11 program linked against the shared engine,
# run by tests that write its fixture database with the static engine's fixture writer.
add_executable(capi_program ${CMAKE_CURRENT_LIST_DIR}/capi_program.c)
set_target_properties(capi_program PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
target_compile_options(capi_program PRIVATE -Wall -Wextra -Werror -pedantic)
target_link_libraries(capi_program PRIVATE vorenginex)

vor_test_area(session ${CMAKE_CURRENT_LIST_DIR} NAME session_capi LINK vorengine_static vor_grammar)
add_dependencies(session_capi_unit_tests capi_program)
target_compile_definitions(session_capi_unit_tests PRIVATE VOR_CAPI_PROGRAM="$<TARGET_FILE:capi_program>")
