vor_test_area(output ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static vor_grammar)
