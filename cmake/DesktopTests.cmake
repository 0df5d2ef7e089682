# The desktop front-end's tests: its window-free pieces (text layout, PNG files, meshes, icon
# names, the people's walk, looks and faces, what the camera sees and how the world's shapes go
# into draws, where the ads sit and what they say, the menu keys, the game-controller mapping,
# the window's remembered settings, where the widgets and texts are drawn with the system's
# fonts, rooms seen from outside, coworkers' idle rhythm) are compiled into td_tests; the rest
# is tested through the `twentydays` binary under Xvfb. The text renderer brings the 2D batch,
# its shader and the GL function table, never called without a window.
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
  ${CMAKE_SOURCE_DIR}/src/app/desktop/ViewFrustum.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/DrawBatches.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/MergedMesh.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/SoundClips.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/SdlAudioDevice.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/DrawnWidgets.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/ObjectiveLine.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/NamePlate.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/FontAtlas.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/GlyphFaces.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/TextRenderer.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/Batch2D.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/Shader.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/Gl.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/RoomCutaway.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/IdlePose.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/Figures.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/FigureStyle.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/Gait.cpp
  ${CMAKE_SOURCE_DIR}/src/app/desktop/FaceAtlas.cpp)
target_link_libraries(td_tests PRIVATE PkgConfig::TD_PNG PkgConfig::TD_SDL2_MIXER PkgConfig::TD_SDL2_TTF PkgConfig::TD_FONTCONFIG ${TD_SDL2_TARGET})
target_compile_definitions(td_tests PRIVATE TD_DESKTOP_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/desktop/data")
