# backup: building, writing, parsing and restoring a backup of 100 000 draws and 10 000 plans
vardelo_add_bench(bench_backup
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/BenchBackup.cpp
    LIBS vardelo_shell vardelo_core
)
