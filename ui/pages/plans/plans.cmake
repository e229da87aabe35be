# The plans page's parts (the ticket rows serve the generator too)
target_sources(vardelo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TicketRow.h ${CMAKE_CURRENT_LIST_DIR}/TicketRow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelHelpers.h ${CMAKE_CURRENT_LIST_DIR}/PanelHelpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LabelledChoice.h ${CMAKE_CURRENT_LIST_DIR}/LabelledChoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WrapText.h ${CMAKE_CURRENT_LIST_DIR}/WrapText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawCheckPanel.h ${CMAKE_CURRENT_LIST_DIR}/DrawCheckPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReviewTable.h ${CMAKE_CURRENT_LIST_DIR}/ReviewTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReviewPanel.h ${CMAKE_CURRENT_LIST_DIR}/ReviewPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlanCard.h ${CMAKE_CURRENT_LIST_DIR}/PlanCard.cpp
)
