# compatible: the second reader for draw files in other common shapes
target_sources(vardelo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CompatibleDrawCsv.h ${CMAKE_CURRENT_LIST_DIR}/CompatibleDrawCsv.cpp
)
