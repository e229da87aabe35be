#pragma once

#include "core/analysis/DrawArea.h"
#include "core/rules/Draw.h"
#include "ui/pages/common/PageContext.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// One view of the statistics page. Only the view shown computes anything: it is handed the sample
// when it is shown and whenever the sample or the area changes while it is.
class AnalysisView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void showSample(const QList<Draw> &sample, DrawArea area) = 0;
};

// A view as the page's view switch offers it.
struct AnalysisViewEntry
{
    QString name; // "numbers": the view's object name, and "analysis-view-numbers" its button's
    QString caption; // of its button in the view switch
    bool usesArea = true; // the area switch shows with it; otherwise the note stands in its place
    QString note;
    std::function<AnalysisView *(const PageContext &context)> create;
};

// The views in the order of the switch; the first is shown when the page opens.
const QList<AnalysisViewEntry> &analysisViews();
