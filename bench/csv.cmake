# csv: parseDrawCsv over 50 MB files, time and peak heap (counted by a replaced glibc allocator,
# so Linux only), and the parse-csv command on the same file
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    vardelo_add_bench(bench_csv
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/BenchDrawCsv.cpp
            ${CMAKE_CURRENT_LIST_DIR}/CountingAllocator.h
            ${CMAKE_CURRENT_LIST_DIR}/CountingAllocator.cpp
        LIBS vardelo_core
    )
    target_compile_definitions(bench_csv PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
    add_dependencies(bench_csv vardelo-cli)
endif()
