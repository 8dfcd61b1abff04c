# The installation: an install of this build tree into a scratch prefix, used from there.
if(VOR_BUILD_GUI)
  add_test(NAME install.installed_programs
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installed_programs.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:censusgen>)
  set_tests_properties(install.installed_programs PROPERTIES
    LABELS "slow;install"
    # The programs end normally under their start-up check: a sanitized tree's leak check then
    # runs with the GUI tests' list of leaks inside outside libraries.
    ENVIRONMENT "VORTAB_CONTAINER_KEY=${VOR_TEST_CONTAINER_KEY};LC_ALL=C.UTF-8;LSAN_OPTIONS=suppressions=${VORX_LSAN_SUPPRESSIONS}:fast_unwind_on_malloc=0:print_suppressions=0"
    TIMEOUT 300)
endif()
