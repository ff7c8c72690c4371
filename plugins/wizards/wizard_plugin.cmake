include(${CMAKE_CURRENT_LIST_DIR}/../plugin_module.cmake)

# corvane_wizard(TARGET OUTPUT SOURCES...): a wizard plug-in, the module
# OUTPUT.so in bin/AppWz, exporting only the names wizard_api.h declares.
function(corvane_wizard target output)
  corvane_plugin_module(${target} ${output} AppWz ${ARGN})
  # The program lists whatever is in AppWz: build the wizards with it.
  add_dependencies(corvane ${target})
endfunction()
