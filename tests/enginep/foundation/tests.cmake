vor_test_area(foundation ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)

# The engine finds its data beside its binary. The unit tests link the engine statically, so their
# executable gets a folder of its own with a lib/ beside it: a test catalogue there never mixes
# with the real lib/locale, and the default plug-in folder there is empty.
set(_foundation_root ${CMAKE_BINARY_DIR}/tests/foundation)
set(_foundation_mo ${_foundation_root}/lib/locale/es/LC_MESSAGES/vorengine.mo)
add_custom_command(OUTPUT ${_foundation_mo}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_foundation_root}/lib/locale/es/LC_MESSAGES
  COMMAND ${MSGFMT_EXECUTABLE} --check -o ${_foundation_mo} ${VOR_TEST_DATA_DIR}/foundation/vorengine-es.po
  DEPENDS ${VOR_TEST_DATA_DIR}/foundation/vorengine-es.po
  COMMENT "Building the test message catalogue")
add_custom_target(foundation_test_catalogue DEPENDS ${_foundation_mo})
add_dependencies(foundation_unit_tests foundation_test_catalogue)
set_target_properties(foundation_unit_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_foundation_root}/bin)
