# bench/desktop/NAME.cpp -> td_bench_desktop_NAME, linked with the desktop front-end's code.
# They open a window, so run them under Xvfb (scripts/bench-desktop.sh).
file(GLOB TD_DESKTOP_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/desktop/*.cpp)
foreach(source ${TD_DESKTOP_BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(td_bench_desktop_${name} ${source})
  target_link_libraries(td_bench_desktop_${name} PRIVATE td_desktop ${TD_LAYERS} benchmark::benchmark)
  target_compile_definitions(td_bench_desktop_${name} PRIVATE TD_DESKTOP_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/desktop/data"
    TD_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  td_warnings(td_bench_desktop_${name})
endforeach()
