vor_test_area(columnar ${CMAKE_CURRENT_LIST_DIR} LINK vor_columnar)
