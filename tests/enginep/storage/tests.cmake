vor_test_area(storage ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
