# backup: the backup file and the restore of all five tables
target_sources(vardelo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BackupJson.h ${CMAKE_CURRENT_LIST_DIR}/BackupJson.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Backup.h ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp
)
