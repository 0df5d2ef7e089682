# The desktop front-end's tests: its window-free pieces (text layout, PNG files, meshes, icon
# names, where the ads sit and what they say, the menu keys, the game-controller mapping, the
# window's remembered settings, rooms seen from outside, coworkers' idle rhythm) are compiled
# into td_tests; the rest is tested through the `twentydays` binary under Xvfb.
target_sources(td_tests PRIVATE
  ${CMAKE_SOURCE_DIR}/src/app/desktop/TextLayout.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/Png.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/PrimitiveMeshes.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/IconNames.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/MenuNavigator.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/GamePads.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/WindowSettings.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/AdLayout.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/AdCreatives.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/AdServiceFeed.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/SoundClips.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/SdlAudioDevice.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/RoomCutaway.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/IdlePose.cpp)
target_link_libraries(td_tests PRIVATE PkgConfig::TD_PNG PkgConfig::TD_SDL2_MIXER ${TD_SDL2_TARGET})
target_compile_definitions(td_tests PRIVATE TD_DESKTOP_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/desktop/data")
