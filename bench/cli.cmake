# cli: vardelo-cli's draws and validate-backup at scale, time and peak memory of the child process
# (Linux only: posix_spawn and wait4)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    vardelo_add_bench(bench_cli
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/BenchCli.cpp
        LIBS vardelo_shell vardelo_core
    )
    target_compile_definitions(bench_cli PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
    add_dependencies(bench_cli vardelo-cli)
endif()
