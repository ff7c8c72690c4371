# corvane_plugin_module(TARGET OUTPUT FOLDER SOURCES...): a plug-in, the module
# OUTPUT.so in bin/FOLDER, exporting only the names its interface header in
# plugins/ declares and needing nothing the program itself provides.
function(corvane_plugin_module target output folder)
  add_library(${target} MODULE ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/plugins)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${output}
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CORVANE_BIN_DIR}/${folder})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
endfunction()
