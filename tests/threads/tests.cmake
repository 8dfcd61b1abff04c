# Sessions compiling and running at once on many threads; also run under the tsan preset.
vor_test_area(session ${CMAKE_CURRENT_LIST_DIR} NAME threads LINK vorengine_static vor_grammar)
# The parallel writing of Parquet files uses the helpers of the columnar tests.
target_include_directories(threads_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/columnar)
# The CSV source's reading in parts on the workers, built into the tests with the engine.
target_sources(threads_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/plugins/csvfeed/csv_chunk.cpp
                                          ${CMAKE_SOURCE_DIR}/src/plugins/csvfeed/csv_datasource.cpp
                                          ${CMAKE_SOURCE_DIR}/src/plugins/csvfeed/csv_field.cpp
                                          ${CMAKE_SOURCE_DIR}/src/plugins/csvfeed/csv_numbers.cpp
                                          ${CMAKE_SOURCE_DIR}/src/plugins/csvfeed/csv_source_part.cpp)
target_include_directories(threads_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/plugins/csvfeed)
target_link_libraries(threads_unit_tests PRIVATE nlohmann_json::nlohmann_json)
