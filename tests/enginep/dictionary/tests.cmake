vor_test_area(dictionary ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
