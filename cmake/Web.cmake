# The browser build (Debian's emscripten): the header-only libraries from the system's include
# folder, seen through links of their own so that no other system header reaches the browser's
# compiler; the page's link options.
set(TD_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${TD_WEB_INCLUDE}")
foreach(lib nlohmann glm stb tiny_gltf.h)
  file(CREATE_LINK "/usr/include/${lib}" "${TD_WEB_INCLUDE}/${lib}" SYMBOLIC)
endforeach()
add_library(td_web_headers INTERFACE)
target_include_directories(td_web_headers SYSTEM INTERFACE "${TD_WEB_INCLUDE}")
add_library(nlohmann_json::nlohmann_json ALIAS td_web_headers)
add_library(glm::glm ALIAS td_web_headers)
set(TD_STORE_LIBS "")
set(TD_BUILD_DESKTOP OFF)
set(CMAKE_EXECUTABLE_SUFFIX ".js")

# The page: the desktop's renderers, drawing with WebGL 2 on the page's canvas, and the
# front-end of src/app/web/ in place of the SDL window's (its sound through the game's mixer,
# from clips the browser decodes); the game's data goes into the page's package (fetched with
# a loading bar) under /data, all but the voices' bytes, which the page fetches for the
# language it plays in (cmake/WebData.cmake).
set(TD_SDL_ONLY_SOURCES DesktopApp.cpp DesktopInput.cpp DesktopWindow.cpp GamePads.cpp Gl.cpp SdlAudioDevice.cpp SoundClips.cpp
    WindowEntry.cpp)
function(td_web_page target)
  file(GLOB_RECURSE page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/desktop/*.cpp ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
  td_pick_sources(page)
  foreach(file IN LISTS TD_SDL_ONLY_SOURCES)
    list(REMOVE_ITEM page ${CMAKE_SOURCE_DIR}/src/app/desktop/${file})
  endforeach()
  target_sources(${target} PRIVATE ${page})
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/package-data@/data"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s ENVIRONMENT=web,node"
    "SHELL:-s EXIT_RUNTIME=1"
    "SHELL:-s MIN_WEBGL_VERSION=2"
    "SHELL:-s MAX_WEBGL_VERSION=2"
    # The page's sound (Web Audio), the side of src/app/web/PageSound.cpp the browser runs.
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/app/web/PageSound.js"
    # The page's test reads the run's trace (?trace) from the program's file system.
    "SHELL:-s EXPORTED_RUNTIME_METHODS=FS")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/PageSound.js
    ${CMAKE_BINARY_DIR}/package-data.stamp)
  # The package's data and the voices served beside it (cmake/WebData.cmake), staged anew each
  # build; the page is linked again when they changed.
  add_custom_target(td_web_data
    COMMAND ${CMAKE_COMMAND} -DDATA=${CMAKE_SOURCE_DIR}/data -DPACKAGE=${CMAKE_BINARY_DIR}/package-data
            -DVOICES=${CMAKE_BINARY_DIR}/audio/voice -DSTAMP=${CMAKE_BINARY_DIR}/package-data.stamp
            -P ${CMAKE_SOURCE_DIR}/cmake/WebData.cmake
    BYPRODUCTS ${CMAKE_BINARY_DIR}/package-data.stamp
    COMMENT "Staging the page's data and its voices")
  add_dependencies(${target} td_web_data)
endfunction()

# The game catches exceptions where outside input is read (a damaged scene or text file must be
# a clear error, not an abort): this toolchain only ignores them unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
