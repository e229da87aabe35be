# one instance per data folder: lock file and local socket
target_sources(vardelo_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.h ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
)
