# Sessions compiling and running at once on many threads; also run under the tsan preset.
vor_test_area(session ${CMAKE_CURRENT_LIST_DIR} NAME threads LINK vorengine_static vor_grammar)
