# Fails when an include goes against the layers of the tree under SOURCE_DIR:
#   - a file of src/game/F includes game/G/... where G is not below F in cmake/GameLayers.cmake
#     (or is no game folder of that table), or src/game holds a folder the table lacks;
#   - a file of src/platform includes the game, the services or a front-end (the engine knows
#     nothing of them);
#   - a file of src/platform or src/game includes a header of a window, of GL or of a sound
#     device, which only the front-ends in src/app may use.
# Every fault is named with its file and line. On success the file STAMP (if given) is
# written, which is how the build runs this script only when a source changed.
#   cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: give the tree to check as -DSOURCE_DIR=<dir>")
endif()

# What the front-ends alone include: SDL, OpenGL and its relatives, the X and sound-server
# clients, the browser's canvas and audio, and the front-ends' own headers.
set(TD_FRONT_END_HEADERS "^(SDL|GL/|GLES|EGL/|KHR/|X11/|wayland-|AL/|alsa/|pulse/|emscripten/html5|emscripten/webaudio|app/)")

set(faults "")
td_game_layers_text(layersText)

# The included names of `file` as "LINE:NAME" items into `out`.
function(td_includes_of file out)
  file(STRINGS "${file}" lines)
  set(found "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      list(APPEND found "${number}:${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

macro(td_fault text)
  list(APPEND faults "${text}")
endmacro()

# Every game folder has its row, and every game file a folder.
file(GLOB gameEntries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src/game" "${SOURCE_DIR}/src/game/*")
foreach(entry IN LISTS gameEntries)
  td_game_layer_rank(${entry} rank)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/src/game/${entry}")
    td_fault("src/game/${entry}: a game file outside the folders of the game's layers")
  elseif(rank EQUAL -1)
    td_fault("src/game/${entry}/: a game folder with no row in the game's layers")
  endif()
endforeach()

# Every include of the engine's and the game's files: no front-end header anywhere; the
# engine nothing of the game or the services; a game folder only its own and lower rows.
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/platform/*.h" "${SOURCE_DIR}/src/platform/*.cpp"
     "${SOURCE_DIR}/src/game/*.h" "${SOURCE_DIR}/src/game/*.cpp")
foreach(file IN LISTS files)
  set(folder "")
  if(file MATCHES "^src/game/([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
    td_game_layer_rank(${folder} own)
  endif()
  td_includes_of("${SOURCE_DIR}/${file}" includes)
  foreach(item IN LISTS includes)
    string(REGEX REPLACE "^([0-9]+):(.*)" "\\1;\\2" parts "${item}")
    list(GET parts 0 line)
    list(GET parts 1 name)
    set(at "${file}:${line}: includes ${name}")
    if(name MATCHES "${TD_FRONT_END_HEADERS}")
      td_fault("${at}: a window, GL or sound-device header, which only the front-ends in src/app/ may use")
    elseif(file MATCHES "^src/platform/" AND name MATCHES "^(game|services)/")
      td_fault("${at}: the engine knows nothing of the game or its services")
    elseif(folder AND name MATCHES "^game/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL folder AND NOT own EQUAL -1)
      set(other ${CMAKE_MATCH_1})
      td_game_layer_rank(${other} rank)
      if(rank EQUAL -1)
        td_fault("${at}: '${other}' is no game folder of the layers")
      elseif(rank EQUAL own)
        td_fault("${at}: ${folder} and ${other} stand side by side in the game's layers and know nothing of each other")
      elseif(rank GREATER own)
        td_fault("${at}: ${folder} is below ${other} in the game's layers")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  # One line a fault, unwrapped, so that each reads as `file:line: what`.
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include(s) against the layers of cmake/GameLayers.cmake, from the bottom: ${layersText}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
