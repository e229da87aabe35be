# The statistics page and its views.
target_sources(vardelo_ui PRIVATE
    AnalysisPage.h AnalysisPage.cpp
    analysis/AnalysisSample.h analysis/AnalysisSample.cpp
    analysis/AnalysisTexts.h analysis/AnalysisTexts.cpp
    analysis/AnalysisView.h analysis/AnalysisViews.cpp
    analysis/DistributionCard.h analysis/DistributionCard.cpp
    analysis/FrequencyChart.h analysis/FrequencyChart.cpp
    analysis/NumbersView.h analysis/NumbersView.cpp
    analysis/StructureView.h analysis/StructureView.cpp
    analysis/TrendView.h analysis/TrendView.cpp
)
