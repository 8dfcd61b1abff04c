# The shared engine as hosts and plug-ins see it: its exported symbols and exceptions that cross
# shared-object boundaries. Foundation tests, in an executable of their own.
vor_test_area(foundation ${CMAKE_CURRENT_LIST_DIR} NAME library LINK vorenginex)
add_dependencies(library_unit_tests vortest_throwing)
target_compile_definitions(library_unit_tests PRIVATE VOR_TEST_PLUGIN_DIR="${VOR_TEST_PLUGIN_DIR}")
