# sync: official draw synchronisation (network access comes in as a callable)
target_sources(vardelo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OfficialApi.h ${CMAKE_CURRENT_LIST_DIR}/OfficialApi.cpp
)
