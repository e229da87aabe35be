// Renders the window offscreen into PNG files: every page at 1360 x 860 on the built-in snapshot
// (the window and the whole scrolled page), the frame at 1100 x 720, the loading and error
// screens, the welcome dialog and the pages' states beyond their first look.
//   vardelo-screenshots <output-dir>
#include "core/data/Backup.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "shell/Identity.h"
#include "tools/DataPageShots.h"
#include "tools/EventLoopWait.h"
#include "tools/PlanPageShots.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"
#include "ui/frame/PageCanvas.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/BacktestPeriodModel.h"
#include "ui/pages/BacktestPeriodView.h"
#include "ui/pages/SettingsPage.h"
#include "ui/welcome/VideoView.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

bool save(QWidget &widget, const QString &dir, const QString &name)
{
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    const bool ok = widget.grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(path));
    return ok;
}

// The trend chart, front and back, over the newest 30 and 100 draws; the window and the whole
// page for each, their names after prefix.
bool saveTrendStates(AppFrame &frame, const QString &dir, const QString &prefix)
{
    frame.navigate(PageId::Analysis);
    settle(200);
    auto *trend = frame.content()->findChild<QPushButton *>(QStringLiteral("analysis-view-trend"));
    auto *sample = frame.content()->findChild<QComboBox *>(QStringLiteral("analysis-sample"));
    if (!trend || !sample)
        return false;
    trend->click();
    bool ok = true;
    for (const char *area : {"front", "back"}) {
        if (auto *button = frame.content()->findChild<QPushButton *>(
                QStringLiteral("analysis-area-") + QLatin1String(area)))
            button->click();
        for (const int size : {30, 100}) {
            sample->setCurrentIndex(sample->findData(size));
            settle(300);
            const QString name =
                prefix + QStringLiteral("analysis-trend-%1-%2").arg(QLatin1String(area)).arg(size);
            ok &= save(frame, dir, name);
            if (auto *canvas = frame.findChild<PageCanvas *>())
                ok &= save(*canvas, dir, name + QStringLiteral("-page"));
        }
    }
    return ok;
}

// The settings page with the preview of a CSV file (new, same, conflicting and bad rows) and of a
// backup of the store.
bool saveSettingsPreviews(AppFrame &frame, DatabaseWorker &worker, const QTemporaryDir &data,
                          const QString &out)
{
    frame.navigate(PageId::Settings);
    settle(200);
    auto *page = frame.findChild<SettingsPage *>();
    if (!page)
        return false;
    QByteArray csv = "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2\n"
                     "27001,2027-01-02,1,8,16,24,35,3,11\n"
                     "27002,2027-01-04,2,9,17,25,33,4,12\n"
                     "26139,2026-12-05,1,8,16,24,35,3,11\n"
                     "26135,2026-11-25,1,8,20,24,33,3,4\n";
    for (int n = 3; n <= 12; ++n)
        csv += QByteArray::number(27000 + n) + ",2027-02-" + QByteArray::number(n) +
               ",1,2,3,4,36,1,2\n";
    const QString csvPath = data.filePath(QStringLiteral("历史开奖.csv"));
    writeFile(csvPath, csv);
    auto backup = worker.run([](SqlConnection &db) { return backupFileText(buildBackup(db)); });
    backup.waitForFinished();
    const QString backupPath = data.filePath(QStringLiteral("青岚大乐透-backup.json"));
    writeFile(backupPath, backup.result());
    page->chooseCsvFile(csvPath);
    page->chooseBackupFile(backupPath);
    waitUntil(
        [&] {
            return page->findChild<QWidget *>(QStringLiteral("csv-preview")) &&
                   page->findChild<QWidget *>(QStringLiteral("restore-preview"));
        },
        10000);
    settle(300);
    bool ok = save(frame, out, QStringLiteral("settings-previews"));
    if (auto *canvas = frame.findChild<PageCanvas *>())
        ok &= save(*canvas, out, QStringLiteral("settings-previews-page"));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configureApplication(app);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vardelo-screenshots <output-dir>\n");
        return 2;
    }
    const QString out = args[1];
    QDir().mkpath(out);
    QTemporaryDir data;
    bool ok = true;

    DatabaseWorker worker(data.filePath(QStringLiteral("vardelo.db")));
    HttpSyncService sync(worker);
    AppFrame frame(worker, sync);
    configureMainWindow(frame);
    frame.show();
    settle(100);
    ok &= save(frame, out, QStringLiteral("loading"));
    if (!waitUntil([&] { return !frame.isLoading(); }, 20000)) {
        std::fprintf(stderr, "the start-up load did not finish\n");
        return 1;
    }
    WelcomeDialog *welcome = frame.welcomeDialog();
    if (welcome) {
        waitUntil([&] { return welcome->videoView()->hasFrame(); }, 5000);
        settle(2500); // a little into the title card
        ok &= save(frame, out, QStringLiteral("welcome"));
        welcome->closeDialog();
    }
    for (const NavigationItem &item : navigationItems()) {
        frame.navigate(item.id);
        settle(400);
        ok &= save(frame, out, item.name);
        if (auto *canvas = frame.findChild<PageCanvas *>()) {
            ok &= save(*canvas, out, item.name + QStringLiteral("-page"));
        }
    }
    // The backtest after a run with the newest period opened.
    frame.navigate(PageId::Backtest);
    settle(200);
    if (auto *run = frame.findChild<QPushButton *>(QStringLiteral("backtest-run"))) {
        run->click();
        waitUntil([&] { return run->isEnabled(); });
        auto *periods = frame.findChild<BacktestPeriodView *>();
        if (periods) {
            periods->togglePeriod(periods->periodModel()->index(0, 0));
        }
        settle(400);
        ok &= save(frame, out, QStringLiteral("backtest-result"));
        if (auto *canvas = frame.findChild<PageCanvas *>()) {
            ok &= save(*canvas, out, QStringLiteral("backtest-result-page"));
        }
        if (auto *scroll = frame.findChild<QScrollArea *>(); scroll && periods) {
            scroll->ensureWidgetVisible(periods, 0, 0);
            settle(200);
            ok &= save(frame, out, QStringLiteral("backtest-periods"));
            scroll->verticalScrollBar()->setValue(0);
        }
    }
    ok &= saveTrendStates(frame, out, {});
    ok &= saveDataPageStates(
        worker, [&](QWidget &widget, const QString &name) { return save(widget, out, name); });
    ok &= saveSettingsPreviews(frame, worker, data, out);
    const SaveShot saveShot = [&](QWidget &widget, const QString &name) {
        return save(widget, out, name);
    };
    ok &= savePlanPageStates(frame, saveShot, {});
    frame.resize(Identity::windowMinWidth, Identity::windowMinHeight);
    for (PageId id : {PageId::Dashboard, PageId::About}) {
        frame.navigate(id);
        settle(400);
        ok &= save(frame, out, QStringLiteral("frame-1100x720-") + navigationItem(id).name);
    }
    ok &= saveTrendStates(frame, out, QStringLiteral("frame-1100x720-"));
    ok &= savePlanPageStates(frame, saveShot, QStringLiteral("frame-1100x720-"));

    // A database that cannot be opened: a plain file stands where its folder should be.
    QFile blocker(data.filePath(QStringLiteral("blocked")));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    DatabaseWorker failing(data.filePath(QStringLiteral("blocked/vardelo.db")));
    HttpSyncService failingSync(failing);
    AppFrame failed(failing, failingSync);
    configureMainWindow(failed);
    failed.show();
    waitUntil([&] { return !failed.isLoading(); }, 20000);
    if (failed.welcomeDialog()) {
        failed.welcomeDialog()->closeDialog();
    }
    settle(200);
    ok &= save(failed, out, QStringLiteral("error"));
    return ok ? 0 : 1;
}
