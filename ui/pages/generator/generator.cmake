# The generator page's parts: pickers, entry fields, modes and the action bar
target_sources(vardelo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PickBall.h ${CMAKE_CURRENT_LIST_DIR}/PickBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberPicker.h ${CMAKE_CURRENT_LIST_DIR}/NumberPicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PickerSection.h ${CMAKE_CURRENT_LIST_DIR}/PickerSection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberEntry.h ${CMAKE_CURRENT_LIST_DIR}/NumberEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BetSummary.h ${CMAKE_CURRENT_LIST_DIR}/BetSummary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActionBar.h ${CMAKE_CURRENT_LIST_DIR}/ActionBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GeneratorMode.h
    ${CMAKE_CURRENT_LIST_DIR}/SelectionPanel.h ${CMAKE_CURRENT_LIST_DIR}/SelectionPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomMode.h ${CMAKE_CURRENT_LIST_DIR}/RandomMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ManualMode.h ${CMAKE_CURRENT_LIST_DIR}/ManualMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DantuoMode.h ${CMAKE_CURRENT_LIST_DIR}/DantuoMode.cpp
)
