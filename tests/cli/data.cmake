# data commands of vardelo-cli, run as a separate process
vardelo_add_test(test_cli_data
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataCommandsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CliFixture.h
    LIBS Qt6::Core nlohmann_json::nlohmann_json
)
target_compile_definitions(test_cli_data PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
add_dependencies(test_cli_data vardelo-cli)
