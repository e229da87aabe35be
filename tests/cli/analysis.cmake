# analysis commands of vardelo-cli, run as a separate process
vardelo_add_test(test_cli_analysis
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/AnalysisCommandsTest.cpp
    LIBS Qt6::Core nlohmann_json::nlohmann_json
)
target_compile_definitions(test_cli_analysis PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
add_dependencies(test_cli_analysis vardelo-cli)
