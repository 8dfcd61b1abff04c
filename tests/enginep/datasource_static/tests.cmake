# The built-in CSPro source, the creation metadata and lookup files: internal classes, so these link
# the engine statically.
vor_test_area(datasource ${CMAKE_CURRENT_LIST_DIR} NAME datasource_static LINK vorengine_static)
