#pragma once

// What the page benchmarks share: a page context over given lists, and painting what the window
// shows of a page.
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "ui/pages/common/PageContext.h"
#include "ui/pages/common/SyncRuns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

// The page column of a 1360 × 860 window, and the part of it on screen.
inline constexpr int kPageWidth = 1040;
inline constexpr int kScreenHeight = 860;

// A page context over the given lists; no sync is ever started.
class BenchContext
{
public:
    explicit BenchContext(const QList<Draw> &draws, const QList<Plan> &plans = {})
    {
        lists.setDraws(draws);
        lists.setPlans(plans);
        lists.setStorageMode(QStringLiteral("sqlite"));
        ShellServices shell;
        shell.now = [] {
            return QDateTime(QDate(2026, 12, 20), QTime(9, 30));
        };
        context =
            std::make_unique<PageContext>(PageContext {lists, worker, runs, shell, [](Changes) {
                                                       }});
    }

    QTemporaryDir dir;
    DatabaseWorker worker {dir.filePath(QStringLiteral("vardelo.db")), startStore};
    HttpSyncService sync {worker};
    FrameLists lists;
    SyncRuns runs {sync, lists, [](Changes) {
                   }};
    std::unique_ptr<PageContext> context;
};

inline QImage screenImage()
{
    return QImage(kPageWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
}

// Lays the page out as the event loop would, then paints what the window shows of it, or of the
// given parts of it: what a change repaints.
inline void paintScreen(QWidget &page, QImage &screen, const QList<QWidget *> &parts = {})
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect shown(0, 0, kPageWidth, kScreenHeight);
    QRegion region = shown;
    if (!parts.isEmpty()) {
        region = QRegion();
        for (const QWidget *part : parts)
            region += QRect(part->mapTo(&page, QPoint()), part->size()) & shown;
    }
    page.render(&screen, region.boundingRect().topLeft(), region);
    benchmark::DoNotOptimize(screen.constBits());
}
