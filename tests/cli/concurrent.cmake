# two vardelo-cli processes on one database at once, and a first start with little room to write
vardelo_add_test(test_cli_concurrent
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConcurrentCommandsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CliFixture.h
    LIBS Qt6::Core nlohmann_json::nlohmann_json
)
target_compile_definitions(test_cli_concurrent PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
add_dependencies(test_cli_concurrent vardelo-cli)
