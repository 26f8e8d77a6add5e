# Builds a language's engine files and its description from its UTF-8
# sources with the data converter, and its compiled cache from those files:
# mq_language_data(<target> <code> <source dir> <output dir> [--code-page N]).
# The syllable and exceptions files are optional.
option(MORVALQUINE_COMPILED_CACHES "Build a compiled cache (<code>.bin) beside each language's files" ON)

function(mq_language_data target code source_dir output_dir)
  set(sources)
  set(outputs)
  if(EXISTS "${source_dir}/language.toml")
    list(APPEND sources "${source_dir}/language.toml")
    list(APPEND outputs "${output_dir}/${code}.toml")
  endif()
  foreach(ext alf lin syl ex)
    if(EXISTS "${source_dir}/${code}.${ext}")
      list(APPEND sources "${source_dir}/${code}.${ext}")
      list(APPEND outputs "${output_dir}/${code}.${ext}")
    endif()
  endforeach()
  # Shared parts that rule and exception sources include.
  file(GLOB_RECURSE shared CONFIGURE_DEPENDS "${source_dir}/../common/*")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND morvalquine-datac ${ARGN} ${code} "${source_dir}" "${output_dir}"
    DEPENDS ${sources} ${shared} morvalquine-datac
    COMMENT "Building language data ${code}"
    VERBATIM)
  set(built ${outputs})
  if(MORVALQUINE_COMPILED_CACHES)
    add_custom_command(
      OUTPUT "${output_dir}/${code}.bin"
      COMMAND morvalquine-compile ${ARGN} ${code} "${output_dir}" "${output_dir}/${code}.bin"
      DEPENDS ${outputs} morvalquine-compile
      COMMENT "Compiling language cache ${code}"
      VERBATIM)
    list(APPEND built "${output_dir}/${code}.bin")
  endif()
  add_custom_target(${target} ALL DEPENDS ${built})
endfunction()
