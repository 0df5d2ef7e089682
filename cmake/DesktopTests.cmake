# The desktop front-end's tests: its window-free pieces (text layout, PNG files, meshes, icon
# names, the people's walk, looks and faces, what the camera sees and how the world's shapes go
# into draws, where the ads sit and what they say, the menu keys, the game-controller mapping,
# the window's remembered settings, where the widgets and texts are drawn with the system's
# fonts, rooms seen from outside, coworkers' idle rhythm) are tested inside td_tests, which
# links the front-end's code (td_desktop, cmake/Desktop.cmake); the rest is tested through the
# `twentydays` binary under Xvfb. Nothing in td_tests opens a window or calls GL.
target_link_libraries(td_tests PRIVATE td_desktop)
target_compile_definitions(td_tests PRIVATE TD_DESKTOP_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/desktop/data")
