# services: data directory, database connection, migrations, worker thread, resources, saving
target_sources(vardelo_shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DataDirectory.h ${CMAKE_CURRENT_LIST_DIR}/DataDirectory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Migration.h ${CMAKE_CURRENT_LIST_DIR}/Migration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Database.h ${CMAKE_CURRENT_LIST_DIR}/Database.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DatabaseWorker.h ${CMAKE_CURRENT_LIST_DIR}/DatabaseWorker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Resources.h ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
)
