# backup: the backup file and the restore of all five tables
target_sources(vardelo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BackupJsonTape.h
    ${CMAKE_CURRENT_LIST_DIR}/BackupJson.h ${CMAKE_CURRENT_LIST_DIR}/BackupJson.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupJsonConvert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupJsonWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupJsonBuilder.h ${CMAKE_CURRENT_LIST_DIR}/BackupJsonBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupJsonParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Backup.h ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupFile.cpp
)
target_link_libraries(vardelo_core PRIVATE simdjson::simdjson)
