vor_test_area(tools ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
if(TARGET tools_interop_tests)
  # DuckDB reads the converted entity files.
  target_sources(tools_interop_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/columnar/duckdb_oracle.cpp)
  target_include_directories(tools_interop_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/columnar)
endif()
