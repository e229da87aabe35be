#pragma once

#include "core/rules/Draw.h"
#include "core/store/StoreRecords.h"
#include "ui/pages/common/PageContext.h"

#include <QWidget>

// The data overview: four key figures, the latest draw, a reminder and the status card.
class DashboardPage : public QWidget
{
    Q_OBJECT

public:
    // Shows the context's lists as they are now; the frame builds the page anew when they change.
    explicit DashboardPage(const PageContext &context, QWidget *parent = nullptr);

    // "oldest — newest" over the whole list (newest first), "暂无" when empty.
    static QString dataRangeText(const QList<Draw> &draws);
    // "SQLite" for "sqlite"; another mode is shown as it is.
    static QString storageModeText(const QString &mode);
};
