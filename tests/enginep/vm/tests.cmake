vor_test_area(vm ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static vor_grammar)
# The goldens also check the developer tool's output.
add_dependencies(vm_golden_tests spcdump)
