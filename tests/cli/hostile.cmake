# every command of vardelo-cli against hostile arguments and files, run as separate processes
vardelo_add_test(test_cli_hostile
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HostileInputTest.cpp
    LIBS Qt6::Core nlohmann_json::nlohmann_json
)
target_compile_definitions(test_cli_hostile PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
add_dependencies(test_cli_hostile vardelo-cli)
