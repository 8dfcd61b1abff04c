# The container metadata schema, compiled by protoc into the engine.
find_package(Protobuf REQUIRED)

set(_storage_proto_dir ${CMAKE_CURRENT_BINARY_DIR}/storage)
file(MAKE_DIRECTORY ${_storage_proto_dir})
target_sources(vorengine_obj PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/storage/dictionary.proto)
protobuf_generate(TARGET vorengine_obj LANGUAGE cpp
  IMPORT_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/storage
  PROTOC_OUT_DIR ${_storage_proto_dir}
  APPEND_PATH)
target_link_libraries(vorengine_obj PRIVATE protobuf::libprotobuf-lite)
# Unit tests read and build the metadata message themselves.
target_link_libraries(vorengine_static PUBLIC protobuf::libprotobuf-lite)

# --- Legacy XML dictionaries -------------------------------------------------------------------
# Their XML Schema ships beside the engine (lib/schemas), where the reader looks for it.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/storage/vor7dicx.xsd ${CMAKE_BINARY_DIR}/lib/schemas/vor7dicx.xsd COPYONLY)
