vor_test_area(columnar ${CMAKE_CURRENT_LIST_DIR} LINK vor_columnar)
# The encryption tests open modules with the library's internal code and generated metadata types.
target_include_directories(columnar_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/columnar)
target_include_directories(columnar_unit_tests SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/src/columnar/generated)
target_link_libraries(columnar_unit_tests PRIVATE PkgConfig::THRIFT)
