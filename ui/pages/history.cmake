# The draw database page and its parts.
target_sources(vardelo_ui PRIVATE
    HistoryPage.h HistoryPage.cpp
    history/HistoryView.h history/HistoryView.cpp
    history/HistoryTexts.h history/HistoryTexts.cpp
)
