vor_test_area(foundation ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static)
