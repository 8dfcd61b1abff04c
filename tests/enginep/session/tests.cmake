vor_test_area(session ${CMAKE_CURRENT_LIST_DIR} LINK vorengine_static vor_grammar)
