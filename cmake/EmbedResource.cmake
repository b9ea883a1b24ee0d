# Embeds files in the program as named resources of the core's generated
# table, for backends whose system has no resource section of its own.
#
# wirecube_embed_resources(<target> NAME file [NAME file...]) generates one
# source per file that adds the file's bytes to the table under NAME, and
# makes <target> an object library of them, so no registration is ever
# dropped by the linker.

function(wirecube_embed_resources target)
  set(sources)
  while(ARGN)
    list(POP_FRONT ARGN name file)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/resource_${name}.cpp")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND "${CMAKE_COMMAND}" -DNAME=${name} -DINPUT=${file} -DOUTPUT=${out}
              -P "${PROJECT_SOURCE_DIR}/cmake/GenerateResource.cmake"
      DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/GenerateResource.cmake"
      COMMENT "Embedding ${name} from ${file}"
      VERBATIM)
    list(APPEND sources "${out}")
  endwhile()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE wirecube_platform_core wirecube_flags)
endfunction()
