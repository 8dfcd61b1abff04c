vor_test_area(dataset ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
