# Support of the desktop programs' tests (QtTest): the scripted prompter, the test main, the
# engine and fixture functions, the screenshot function, the source check and the capture of
# diagnostics.
set(_gui_support ${CMAKE_CURRENT_LIST_DIR})
add_library(vor_gui_test_support STATIC
  ${_gui_support}/scripted_prompter.cpp
  ${_gui_support}/gui_test_process.cpp
  ${_gui_support}/gui_engine.cpp
  ${_gui_support}/screenshot.cpp
  ${_gui_support}/source_check.cpp
  ${_gui_support}/shape_fixtures.cpp
  ${_gui_support}/zip_member.cpp
  ${_gui_support}/pdf_text.cpp
  ${_gui_support}/diagnostics.cpp
  ${_gui_support}/language_walk.cpp
  ${_gui_support}/window_fit.cpp)
set_target_properties(vor_gui_test_support PROPERTIES AUTOMOC ON)
target_include_directories(vor_gui_test_support PUBLIC ${_gui_support})
# The language walks read the words the same in every language from the glossary, and the texts
# of the programs from their catalogues.
target_compile_definitions(vor_gui_test_support PRIVATE VORX_GLOSSARY_FILE="${CMAKE_SOURCE_DIR}/src/gui/i18n/glossary.md"
                           VORX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(vor_gui_test_support PUBLIC vorxgui Qt5::Test vor_test_support PRIVATE PkgConfig::SHAPELIB libzip::zip vor_warnings)

# The fixture databases need the engine's internals, so a separate program writes them.
add_executable(gui_fixture_db ${_gui_support}/gui_fixture_db.cpp)
target_link_libraries(gui_fixture_db PRIVATE vorengine_static vor_test_support vor_warnings)

# A leak planted in our code, which the leak check must report (see the harness tests).
add_executable(gui_planted_leak ${_gui_support}/planted_leak.cpp)
target_link_libraries(gui_planted_leak PRIVATE vorxgui vor_warnings)

# A shared library holding the whole of vorxgui, as the administration tool's utility library does.
add_library(vorxgui_whole_probe SHARED ${_gui_support}/whole_probe.cpp)
target_link_libraries(vorxgui_whole_probe PRIVATE vor_warnings)
vor_link_whole_vorxgui(vorxgui_whole_probe)

set(VORX_LSAN_SUPPRESSIONS ${_gui_support}/lsan.supp)
