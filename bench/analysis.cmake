# analysis
vardelo_add_bench(bench_analysis
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/BenchAnalysisBacktest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BenchAnalysisStats.cpp
    LIBS vardelo_core
)
