# rules
vardelo_add_bench(bench_rules
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/BenchRules.cpp
    LIBS vardelo_core
)
