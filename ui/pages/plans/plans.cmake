# The plans page's parts (the ticket rows serve the generator too)
target_sources(vardelo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/TicketRow.h ${CMAKE_CURRENT_LIST_DIR}/TicketRow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanelTitleParts.h ${CMAKE_CURRENT_LIST_DIR}/PanelTitleParts.cpp
)
