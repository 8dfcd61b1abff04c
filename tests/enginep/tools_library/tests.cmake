# The database tools as hosts meet them: through the shared engine's exported functions.
vor_test_area(tools ${CMAKE_CURRENT_LIST_DIR} NAME tools_library LINK vorenginex)
