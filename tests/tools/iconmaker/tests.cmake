# tools/iconmaker, run as the build runs it.
if(VOR_BUILD_GUI)
  add_test(NAME iconmaker.lists_and_sources
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/iconmaker_lists.sh $<TARGET_FILE:iconmaker> ${VORX_ICON_THEME_DIR})
  # As the build runs it: a sanitizer build hears no leaks of the libraries Qt loads.
  set_tests_properties(iconmaker.lists_and_sources PROPERTIES
    LABELS "unit;tools"
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/gui/lsan.supp:fast_unwind_on_malloc=0:print_suppressions=0")
endif()
