# The CSV source's classes are tested directly, over the plug-in's objects and the shared engine.
vor_test_area(csvfeed ${CMAKE_CURRENT_LIST_DIR} LINK csvfeed_obj vorenginex spdlog::spdlog)
# The real plug-in folder of the build tree, which vor::init finds beside the engine.
target_compile_definitions(csvfeed_unit_tests PRIVATE VOR_PLUGIN_DIR="${VOR_PLUGIN_DIR}")
add_dependencies(csvfeed_unit_tests csvfeed spssfeed)
# The census that the creation checks build comes from the generator of tools/.
add_dependencies(csvfeed_interop_tests censusgen csvfeed spssfeed)
