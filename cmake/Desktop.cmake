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

add_library(twentydays_window MODULE ${TD_DESKTOP_SOURCES})
set_target_properties(twentydays_window PROPERTIES PREFIX "" OUTPUT_NAME twentydays-window
  LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:twentydays>)
if(TARGET SDL2::SDL2)
  set(TD_SDL2_TARGET SDL2::SDL2)
else()
  set(TD_SDL2_TARGET ${SDL2_LIBRARIES})
  target_include_directories(twentydays_window PRIVATE ${SDL2_INCLUDE_DIRS})
endif()

set(TD_DESKTOP_LIBS ${TD_SDL2_TARGET} PkgConfig::TD_SDL2_MIXER PkgConfig::TD_SDL2_TTF PkgConfig::TD_PNG PkgConfig::TD_FONTCONFIG OpenGL::GL)
# The layers' headers only: their code is the program's.
target_include_directories(twentydays_window PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(twentydays_window PRIVATE ${TD_DESKTOP_LIBS} glm::glm nlohmann_json::nlohmann_json)
add_dependencies(twentydays twentydays_window)  # built with the program, loaded by it
td_warnings(twentydays_window)
set(TD_HAS_DESKTOP ON)
