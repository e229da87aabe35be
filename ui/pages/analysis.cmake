# The statistics page and its parts.
target_sources(vardelo_ui PRIVATE
    analysis/AnalysisSample.h analysis/AnalysisSample.cpp
)
