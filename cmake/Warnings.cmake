# Warnings for our own code. Generated code gets its own, narrower flags where it is compiled.
add_library(vor_warnings INTERFACE)
target_compile_options(vor_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 at -O3 reports overlaps inside libstdc++'s own string concatenation (a known false
# positive of its standard library headers); only the optimised build sees them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(vor_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict -Wno-stringop-overflow>)
endif()
