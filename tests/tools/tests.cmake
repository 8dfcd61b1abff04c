# The census generator of tools/: run as a program, its files read back through the engine.
vor_test_area(tools ${CMAKE_CURRENT_LIST_DIR} NAME censusgen LINK vorengine_static)
foreach(_kind unit golden interop)
  if(TARGET censusgen_${_kind}_tests)
    add_dependencies(censusgen_${_kind}_tests censusgen)
    target_compile_definitions(censusgen_${_kind}_tests PRIVATE CENSUSGEN_BIN="$<TARGET_FILE:censusgen>")
  endif()
endforeach()
# The census shape is checked directly at sizes too large to generate in a test.
target_sources(censusgen_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/censusgen/shape.cpp)
target_include_directories(censusgen_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/censusgen)
