# The desktop front-end's libraries: SDL2 (window, input, game controllers), SDL2_mixer
# (sound), SDL2_ttf (text), fontconfig (finding the fonts), libpng (textures and screenshots)
# and OpenGL, linked into the window module
# `twentydays-window.so` (the sources of src/app/desktop/), which `twentydays` loads for a window
# run. The module's engine and runner symbols are the program's own.
find_package(OpenGL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TD_SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(TD_SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(TD_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(TD_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

if(TARGET SDL2::SDL2)
  set(TD_SDL2_TARGET SDL2::SDL2)
else()
  set(TD_SDL2_TARGET ${SDL2_LIBRARIES})
endif()
set(TD_DESKTOP_LIBS ${TD_SDL2_TARGET} PkgConfig::TD_SDL2_MIXER PkgConfig::TD_SDL2_TTF PkgConfig::TD_PNG PkgConfig::TD_FONTCONFIG OpenGL::GL)

# The front-end's code, compiled once for the window module, the tests of its window-free
# pieces (cmake/DesktopTests.cmake) and the renderer's benchmark (cmake/DesktopBench.cmake);
# position-independent, as the module needs. The layers' headers only: their code is the
# program's (or, in the tests and the benchmark, their own copy of the layers').
add_library(td_desktop OBJECT ${TD_DESKTOP_SOURCES})
set_target_properties(td_desktop PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(td_desktop PUBLIC ${CMAKE_SOURCE_DIR}/src)
if(NOT TARGET SDL2::SDL2)
  target_include_directories(td_desktop PUBLIC ${SDL2_INCLUDE_DIRS})
endif()
target_link_libraries(td_desktop PUBLIC ${TD_DESKTOP_LIBS} glm::glm nlohmann_json::nlohmann_json)
td_warnings(td_desktop)

add_library(twentydays_window MODULE)
target_link_libraries(twentydays_window PRIVATE td_desktop)
set_target_properties(twentydays_window PROPERTIES PREFIX "" OUTPUT_NAME twentydays-window
  LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:twentydays>)
add_dependencies(twentydays twentydays_window)  # built with the program, loaded by it
set(TD_HAS_DESKTOP ON)
