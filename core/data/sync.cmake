# sync: official draw synchronisation (network access comes in as a callable)
target_sources(vardelo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OfficialApi.h ${CMAKE_CURRENT_LIST_DIR}/OfficialApi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfficialPage.h ${CMAKE_CURRENT_LIST_DIR}/OfficialPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfficialFetch.h ${CMAKE_CURRENT_LIST_DIR}/OfficialFetch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfficialSync.h ${CMAKE_CURRENT_LIST_DIR}/OfficialSync.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SyncDigest.h ${CMAKE_CURRENT_LIST_DIR}/SyncDigest.cpp
)
