# sync commands of vardelo-cli: run in this process against the loopback HTTPS server (the
# companion itself only ever reaches the official host), plus the wiring of the real binary
vardelo_add_test(test_cli_sync
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/SyncCommandsTest.cpp
        ${CMAKE_SOURCE_DIR}/cli/Cli.h ${CMAKE_SOURCE_DIR}/cli/Cli.cpp
        ${CMAKE_SOURCE_DIR}/cli/SyncCommands.h ${CMAKE_SOURCE_DIR}/cli/SyncCommands.cpp
    LIBS vardelo_test_https vardelo_shell vardelo_core
)
target_compile_definitions(test_cli_sync PRIVATE VARDELO_CLI="$<TARGET_FILE:vardelo-cli>")
add_dependencies(test_cli_sync vardelo-cli)
