# bench/desktop/NAME.cpp -> td_bench_desktop_NAME, built with the desktop front-end's sources.
# They open a window, so run them under Xvfb (scripts/bench-desktop.sh).
file(GLOB TD_DESKTOP_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/desktop/*.cpp)
foreach(source ${TD_DESKTOP_BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(td_bench_desktop_${name} ${source} ${TD_DESKTOP_SOURCES})
  target_link_libraries(td_bench_desktop_${name} PRIVATE ${TD_LAYERS} ${TD_DESKTOP_LIBS} benchmark::benchmark)
  if(NOT TARGET SDL2::SDL2)
    target_include_directories(td_bench_desktop_${name} PRIVATE ${SDL2_INCLUDE_DIRS})
  endif()
  target_compile_definitions(td_bench_desktop_${name} PRIVATE TD_DESKTOP_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/desktop/data"
    TD_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  td_warnings(td_bench_desktop_${name})
endforeach()
