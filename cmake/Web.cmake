# The browser build (Debian's emscripten): the header-only libraries from the system's include
# folder, seen through links of their own so that no other system header reaches the browser's
# compiler; the page's link options.
set(TD_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${TD_WEB_INCLUDE}")
foreach(lib nlohmann glm)
  file(CREATE_LINK "/usr/include/${lib}" "${TD_WEB_INCLUDE}/${lib}" SYMBOLIC)
endforeach()
add_library(td_web_headers INTERFACE)
target_include_directories(td_web_headers SYSTEM INTERFACE "${TD_WEB_INCLUDE}")
add_library(nlohmann_json::nlohmann_json ALIAS td_web_headers)
add_library(glm::glm ALIAS td_web_headers)
set(TD_STORE_LIBS "")
set(TD_BUILD_DESKTOP OFF)
set(CMAKE_EXECUTABLE_SUFFIX ".js")

# The game's data goes into the page's package (fetched with a loading bar) under /data.
function(td_web_page target)
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s ENVIRONMENT=web,node"
    "SHELL:-s EXIT_RUNTIME=1")
endfunction()

# The game catches exceptions where outside input is read (a damaged scene or text file must be
# a clear error, not an abort): this toolchain only ignores them unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
