# Run by cpack on the staged tree before it is packed (CPACK_PRE_BUILD_SCRIPTS):
# - a game's program goes in /usr/games, as Debian's policy for the games section asks; the
#   program finds its data (../share/twentydays) and its window module (../lib/...) the same
#   way from there;
# - every program and module is stripped as Debian strips them, its debug information kept
#   beside the package as PACKAGE_DIR/debug/usr/lib/debug/.build-id/NN/REST.debug (where gdb
#   looks once that tree is copied to /) and named in the stripped file's debug link.
find_program(TD_OBJCOPY NAMES objcopy REQUIRED)
find_program(TD_STRIP NAMES strip REQUIRED)
find_program(TD_READELF NAMES readelf REQUIRED)

function(td_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${err}")
  endif()
  set(td_out "${out}" PARENT_SCOPE)
endfunction()

function(td_split_debug file kind)
  td_run(${TD_READELF} -n "${file}")
  if(NOT td_out MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${file} has no build id to name its debug file by")
  endif()
  set(debug "${CPACK_PACKAGE_DIRECTORY}/debug/usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(folder "${debug}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  td_run(${TD_OBJCOPY} --only-keep-debug --compress-debug-sections "${file}" "${debug}")
  if(kind STREQUAL "module")
    td_run(${TD_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded "${file}")
  else()
    td_run(${TD_STRIP} --remove-section=.comment --remove-section=.note "${file}")
  endif()
  td_run(${TD_OBJCOPY} "--add-gnu-debuglink=${debug}" "${file}")
  message(STATUS "twentydays: ${file} stripped; its debug information is ${debug}")
endfunction()

foreach(staged IN LISTS CPACK_TEMPORARY_INSTALL_DIRECTORY)
  file(GLOB programs "${staged}/usr/bin/*")
  if(programs)
    file(MAKE_DIRECTORY "${staged}/usr/games")
    foreach(program IN LISTS programs)
      get_filename_component(name "${program}" NAME)
      file(RENAME "${program}" "${staged}/usr/games/${name}")
      td_split_debug("${staged}/usr/games/${name}" program)
    endforeach()
    file(REMOVE_RECURSE "${staged}/usr/bin")
  endif()
  file(GLOB_RECURSE modules "${staged}/usr/lib/*.so")
  foreach(module IN LISTS modules)
    td_split_debug("${module}" module)
  endforeach()
endforeach()
