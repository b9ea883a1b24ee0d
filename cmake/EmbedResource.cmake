# Embeds a text file in the program as a named resource.
#
# wirecube_embed_resource(<target> <NAME> <file>) generates a source file that
# adds <file>'s bytes to the program's resource table under <NAME> and links it
# into <target> as an object library, so it is never dropped by the linker.

function(wirecube_embed_resource target name file)
  get_filename_component(file "${file}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/resource_${name}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -DNAME=${name} -DINPUT=${file} -DOUTPUT=${out}
            -P "${PROJECT_SOURCE_DIR}/cmake/GenerateResource.cmake"
    DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/GenerateResource.cmake"
    COMMENT "Embedding ${name} from ${file}"
    VERBATIM)
  add_library(${target} OBJECT "${out}")
  target_link_libraries(${target} PRIVATE wirecube_platform_core wirecube_flags)
endfunction()
