# flashwick_download_mode(TARGET OUTPUT SOURCES...): a download plug-in, the
# module OUTPUT.so in bin/SBin, exporting only the names download_api.h
# declares and needing nothing the program itself provides.
function(flashwick_download_mode target output)
  add_library(${target} MODULE ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/plugins)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${output}
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CORVANE_BIN_DIR}/SBin)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  # The downloader lists whatever is in SBin: build the modes with it.
  if(TARGET flashwick2)
    add_dependencies(flashwick2 ${target})
  endif()
endfunction()
