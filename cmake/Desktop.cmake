# The desktop front-end's libraries: SDL2 (window, input, game controllers), SDL2_mixer
# (sound), SDL2_ttf (text), fontconfig (finding the fonts), libpng (textures and screenshots)
# and OpenGL. The root file has already added the sources of src/app/desktop/ to `twentydays`.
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
  target_include_directories(twentydays PRIVATE ${SDL2_INCLUDE_DIRS})
endif()

set(TD_DESKTOP_LIBS ${TD_SDL2_TARGET} PkgConfig::TD_SDL2_MIXER PkgConfig::TD_SDL2_TTF PkgConfig::TD_PNG PkgConfig::TD_FONTCONFIG OpenGL::GL)
target_link_libraries(twentydays PRIVATE ${TD_DESKTOP_LIBS})
target_compile_definitions(twentydays PRIVATE TD_HAS_DESKTOP=1)
set(TD_HAS_DESKTOP ON)
