vor_test_area(vm ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static vor_grammar)
# The goldens also check the developer tool's output.
add_dependencies(vm_golden_tests spcdump)
# Each BatchTally test writes a census of some 280,000 persons in its own process, which takes
# over 1.5 GB under the address sanitizer: counted as four of the suite's slots, only a few run
# at once, and a suite running sixteen tests at a time stays within the machine's memory.
set(_heavy ${CMAKE_CURRENT_BINARY_DIR}/vm_heavy_fixture.cmake)
file(WRITE ${_heavy}
  "foreach(_t IN LISTS vm_unit_tests_TESTS)\n"
  "  if(_t MATCHES \"^BatchTally[.]\")\n"
  "    set_tests_properties(\"\${_t}\" PROPERTIES PROCESSORS 4)\n"
  "  endif()\n"
  "endforeach()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_heavy})
