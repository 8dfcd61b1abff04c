vor_test_area(tools ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
