# backtest page: press to painted result of the largest run, in the window; its own main, for the
# QApplication
add_executable(bench_backtest_page ${CMAKE_CURRENT_LIST_DIR}/BenchBacktestPage.cpp)
target_link_libraries(bench_backtest_page PRIVATE vardelo_ui vardelo_event_loop_wait
    benchmark::benchmark)
