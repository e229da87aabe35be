# analysis
vardelo_add_bench(bench_analysis
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/BenchAnalysisBacktest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BenchAnalysisStats.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TenThousandDraws.h
    LIBS vardelo_core
)
