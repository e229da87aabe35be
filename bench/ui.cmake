# ui: painting of the custom-painted views, and pages over 10 000 draws; its own main, for the
# QApplication
add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/BenchTrendGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BenchDataPages.cpp ${CMAKE_CURRENT_LIST_DIR}/TenThousandDraws.h
    ${CMAKE_CURRENT_LIST_DIR}/BenchPlanPages.cpp ${CMAKE_CURRENT_LIST_DIR}/PageBench.h)
target_link_libraries(bench_ui PRIVATE vardelo_ui benchmark::benchmark)
