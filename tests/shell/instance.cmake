# one instance: guards in one process, and the program itself started twice and after a crash
vardelo_add_test(test_single_instance
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceTest.cpp
    LIBS vardelo_shell vardelo_event_loop_wait
)
target_compile_definitions(test_single_instance PRIVATE VARDELO_PROGRAM="$<TARGET_FILE:vardelo>")
add_dependencies(test_single_instance vardelo)
