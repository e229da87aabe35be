# http: the scope-restricted HTTPS client and the official synchronisation over it
target_sources(vardelo_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HttpClient.h ${CMAKE_CURRENT_LIST_DIR}/HttpClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpOfficialApi.h ${CMAKE_CURRENT_LIST_DIR}/HttpOfficialApi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncService.h
    ${CMAKE_CURRENT_LIST_DIR}/HttpSyncService.h ${CMAKE_CURRENT_LIST_DIR}/HttpSyncService.cpp
)
