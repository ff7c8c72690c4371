# corvane_wizard(TARGET OUTPUT SOURCES...): a wizard plug-in, the module
# OUTPUT.so in bin/AppWz, exporting only the names wizard_api.h declares.
function(corvane_wizard target output)
  add_library(${target} MODULE ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/plugins)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${output}
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CORVANE_BIN_DIR}/AppWz)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  # The program lists whatever is in AppWz: build the wizards with it.
  add_dependencies(corvane ${target})
endfunction()
