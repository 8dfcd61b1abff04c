# The shared GUI library vorxgui, one QtTest program per class.
if(NOT VOR_BUILD_GUI)
  return()
endif()
foreach(_folder builders files filedialog forms i18n names prefs ribbon settings text update)
  vorx_add_qt_test(gui ${CMAKE_CURRENT_LIST_DIR}/${_folder})
endforeach()
vorx_add_qt_test(gui ${CMAKE_CURRENT_LIST_DIR}/harness)
vorx_add_qt_test(gui ${CMAKE_CURRENT_LIST_DIR}/report)
add_dependencies(gui_harness_test gui_planted_leak)
target_compile_definitions(gui_harness_test PRIVATE PLANTED_LEAK_BIN="$<TARGET_FILE:gui_planted_leak>")
add_dependencies(gui_generated_census_slow_test censusgen vxapp)
# The prompter installed by the program must be the one a box inside a library holding the whole
# of vorxgui meets.
vorx_add_qt_test(gui ${CMAKE_CURRENT_LIST_DIR}/prompt LINK vorxgui_whole_probe)
# The selection builder's tests work on the generated census.
foreach(_test selection_builder_test selection_file_golden_test selection_rundef_test selection_builder_screenshot_test)
  add_dependencies(gui_${_test} censusgen vxapp)
endforeach()
