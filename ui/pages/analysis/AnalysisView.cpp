/*
 * Lists the page's views in one fixed table, each entry pairing the switch's texts with a function
 * that creates the view.
 */
#include "ui/pages/analysis/AnalysisView.h"

#include "ui/pages/analysis/NumbersView.h"
#include "ui/pages/analysis/StructureView.h"
#include "ui/pages/analysis/TrendView.h"

const QList<AnalysisViewEntry> &analysisViews()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<AnalysisViewEntry> views {
        {QStringLiteral("numbers"),
         QStringLiteral("号码频率"),
         true,
         {},
         [](const PageContext &) {
             return new NumbersView;
         }},
        {QStringLiteral("structure"), QStringLiteral("结构分析"), false,
         QStringLiteral("结构指标按每期开奖计算，仅描述历史样本。"),
         [](const PageContext &) {
             return new StructureView;
         }},
        {QStringLiteral("trend"),
         QStringLiteral("走势图"),
         true,
         {},
         [](const PageContext &context) {
             // Passes the context on because this view reads the stored draws and opens the save
             // dialog through it.
             return new TrendView(context);
         }},
    };
    return views;
}
