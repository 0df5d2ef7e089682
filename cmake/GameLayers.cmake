# The folders of src/game from the bottom up: the one table of the game's layers. A folder
# includes its own headers and those of folders on lower rows only; folders on one row know
# nothing of each other. The level director on the top row knows everyone; what a lower folder
# needs of it, the folder declares as an interface of its own that the director implements
# (dialogue/DialogueHost.h, world/TourGuides.h, found through state/LevelDirector.h).
# CMakeLists.txt makes one library of each folder linking the folders below it, and
# cmake/CheckLayers.cmake fails the build on an include against this order.
set(TD_GAME_LAYERS
  "state"               # saved keys, build settings, the way to the director
  "dialogue world ads"  # the dialogue boxes and texts; the office's props and walkers; the ads
  "flow"                # loading scenes, the splash, the loading bar
  "menu"                # the main menu
  "level")              # the level director and the twenty days

# The row of game folder `folder` (0 at the bottom) into `out`, or -1 when it has none.
function(td_game_layer_rank folder out)
  set(rank 0)
  foreach(row IN LISTS TD_GAME_LAYERS)
    string(REPLACE " " ";" folders "${row}")
    if(folder IN_LIST folders)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Every game folder, bottom row first, into `out`.
function(td_game_folders out)
  string(REPLACE " " ";" folders "${TD_GAME_LAYERS}")
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The game folders on the rows below `folder`'s, into `out`.
function(td_game_folders_below folder out)
  td_game_layer_rank(${folder} own)
  td_game_folders(all)
  set(below "")
  foreach(other IN LISTS all)
    td_game_layer_rank(${other} rank)
    if(rank LESS own)
      list(APPEND below ${other})
    endif()
  endforeach()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# The table as one line for messages: "state | dialogue world ads | flow | menu | level".
function(td_game_layers_text out)
  list(JOIN TD_GAME_LAYERS " | " text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
