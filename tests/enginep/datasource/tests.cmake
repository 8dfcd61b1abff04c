# The loader and the registry are tested through the shared engine, the way plug-ins meet it.
vor_test_area(datasource ${CMAKE_CURRENT_LIST_DIR} LINK vorenginex spdlog::spdlog)

# Test plug-ins, built apart from the real lib/plugins; the tests copy them into folders of their own.
set(VOR_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)
foreach(_plugin good duplicate noentry throwing fakesource)
  add_library(vortest_${_plugin} MODULE ${CMAKE_SOURCE_DIR}/tests/support/plugins/${_plugin}_plugin.cpp)
  target_link_libraries(vortest_${_plugin} PRIVATE vorenginex vor_warnings)
  set_target_properties(vortest_${_plugin} PROPERTIES PREFIX "" OUTPUT_NAME ${_plugin}_plugin
    LIBRARY_OUTPUT_DIRECTORY ${VOR_TEST_PLUGIN_DIR})
  add_dependencies(datasource_unit_tests vortest_${_plugin})
endforeach()
target_compile_definitions(datasource_unit_tests PRIVATE VOR_TEST_PLUGIN_DIR="${VOR_TEST_PLUGIN_DIR}")
# The fake sources are named by the tests that drive them (dynamic_cast, call traces).
target_include_directories(datasource_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/plugins)
# Database creation is checked over a census made by the generator of tools/.
add_dependencies(datasource_interop_tests censusgen)
