# tools/iconmaker, run as the build runs it.
if(VOR_BUILD_GUI)
  add_test(NAME iconmaker.lists_and_sources
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/iconmaker_lists.sh $<TARGET_FILE:iconmaker> ${VORX_ICON_THEME_DIR})
  set_tests_properties(iconmaker.lists_and_sources PROPERTIES LABELS "unit;tools")
endif()
