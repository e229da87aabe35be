# backup commands of vardelo-cli and the compatible reading of import and parse-csv, run as a
# separate process
vardelo_add_test(test_cli_backup
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/BackupCommandsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CliFixture.h
    LIBS Qt6::Core nlohmann_json::nlohmann_json
)
target_compile_definitions(test_cli_backup PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
add_dependencies(test_cli_backup vardelo-cli)
