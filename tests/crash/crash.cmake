# crash: kill -9 of the command-line import and restore at random moments (./dev crash-test RUNS);
# a tool, not a CTest suite, since a meaningful number of runs takes minutes
add_executable(vardelo-crash-test ${CMAKE_CURRENT_LIST_DIR}/CrashTest.cpp)
target_link_libraries(vardelo-crash-test PRIVATE vardelo_shell vardelo_core)
set_target_properties(vardelo-crash-test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(vardelo-crash-test vardelo-cli)
