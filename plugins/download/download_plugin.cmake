include(${CMAKE_CURRENT_LIST_DIR}/../plugin_module.cmake)

# flashwick_download_mode(TARGET OUTPUT SOURCES...): a download plug-in, the
# module OUTPUT.so in bin/SBin, exporting only the names download_api.h
# declares.
function(flashwick_download_mode target output)
  corvane_plugin_module(${target} ${output} SBin ${ARGN})
  # The downloader lists whatever is in SBin: build the modes with it.
  add_dependencies(flashwick2 ${target})
endfunction()
