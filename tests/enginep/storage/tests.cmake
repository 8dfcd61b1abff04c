vor_test_area(storage ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
if(TARGET storage_interop_tests)
  target_compile_definitions(storage_interop_tests PRIVATE VOR_STORAGE_PROTO_DIR="${CMAKE_SOURCE_DIR}/src/enginep/storage")
endif()
