# Source discovery. Each subsystem keeps its logic in src/<subsystem>/ and its
# windows in src/<subsystem>/ui/; files are picked up by these rules so that a
# new source file needs no CMake edit.

# Logic sources of the given subsystems (no ui/ folders).
function(corvane_logic_sources out)
  set(result)
  foreach(sub ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${sub}/*.cpp)
    list(APPEND result ${files})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Window sources of the given subsystems, without program entry points
# (files named *_main.cpp).
function(corvane_ui_sources out)
  set(result)
  foreach(sub ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${sub}/ui/*.cpp)
    list(FILTER files EXCLUDE REGEX "_main\\.cpp$")
    list(APPEND result ${files})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
