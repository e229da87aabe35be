# store: loading, first-start seeding and import against a real database file
vardelo_add_bench(bench_store
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/BenchStore.cpp
    LIBS vardelo_shell vardelo_core
)
