# app: start-up time and memory, measured on a probe that starts the window as the program does
qt_add_executable(vardelo-app-probe BenchAppProbe.cpp)
target_link_libraries(vardelo-app-probe PRIVATE vardelo_ui)
vardelo_add_bench(bench_app SOURCES BenchApp.cpp TenThousandDraws.h LIBS vardelo_shell vardelo_core)
target_compile_definitions(bench_app PRIVATE VARDELO_APP_PROBE="$<TARGET_FILE:vardelo-app-probe>")
add_dependencies(bench_app vardelo-app-probe)
