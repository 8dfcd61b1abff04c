vor_test_area(tools ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
# The combining tools are checked over censuses made by the generator of tools/, and their
# containers decoded with the storage's message description.
add_dependencies(tools_interop_tests censusgen)
target_compile_definitions(tools_interop_tests PRIVATE VOR_STORAGE_PROTO_DIR="${CMAKE_SOURCE_DIR}/src/enginep/storage")
