# pitboard_version_resource(TARGET DESCRIPTION): gives the Windows program
# TARGET a version resource, which Windows shows in the file's properties:
# the product name "Pitboard", the project's version and DESCRIPTION. Does
# nothing for other systems, so that it can be called for every program.
#
#   pitboard_version_resource(pitboard "Pitboard")

if(WIN32)
  enable_language(RC)
endif()

set(PITBOARD_VERSION_RESOURCE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/version.rc.in)

function(pitboard_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(PITBOARD_RESOURCE_FILE_NAME ${name}${CMAKE_EXECUTABLE_SUFFIX})
  set(PITBOARD_RESOURCE_INTERNAL_NAME ${name})
  set(PITBOARD_RESOURCE_DESCRIPTION "${description}")
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PITBOARD_VERSION_RESOURCE_TEMPLATE} ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()
