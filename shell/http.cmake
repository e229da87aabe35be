# http: the scope-restricted HTTPS client and the official synchronisation entry points
target_sources(vardelo_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HttpClient.h ${CMAKE_CURRENT_LIST_DIR}/HttpClient.cpp
)
