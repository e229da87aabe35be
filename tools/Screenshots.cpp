// Renders the window offscreen into PNG files: at 1360 x 860, 1250 x 860 and 1100 x 720 every page
// on the built-in snapshot with an audit record, a backtest result, the settings previews, the
// generator's and plans page's states (the window and the whole scrolled page), the dashboard's
// check of the plans and the 粘贴号码 dialog; the trend chart, the loading and error screens and
// the welcome dialog.
//   vardelo-screenshots <output-dir>
#include "core/backup/Backup.h"
#include "core/store/Store.h"
#include "core/sync/SyncDigest.h"
#include "harness/EventLoopWait.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "shell/Identity.h"
#include "tools/DataPageShots.h"
#include "tools/PlanPageShots.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"
#include "ui/frame/PageCanvas.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/analysis/TrendImage.h"
#include "ui/pages/analysis/trend/TrendGrid.h"
#include "ui/pages/backtest/BacktestPeriodModel.h"
#include "ui/pages/backtest/BacktestPeriodView.h"
#include "ui/pages/settings/SettingsPage.h"
#include "ui/welcome/VideoView.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The window sizes shot and the prefixes of their file names: the configured size, the widest
// at which the grids take their narrower forms, and the smallest.
QList<std::pair<QSize, QString>> windowSizes()
{
    return {
        {{Identity::windowWidth, Identity::windowHeight}, QString()},
        {{1250, Identity::windowHeight}, QStringLiteral("frame-1250x860-")},
        {{Identity::windowMinWidth, Identity::windowMinHeight}, QStringLiteral("frame-1100x720-")}};
}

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

// Every page in the window and as a whole page, their names after prefix.
bool saveEveryPage(AppFrame &frame, const QString &dir, const QString &prefix)
{
    bool ok = true;
    for (const NavigationItem &item : navigationItems()) {
        frame.navigate(item.id);
        settle(400);
        ok &= save(frame, dir, prefix + item.name);
        if (auto *canvas = frame.findChild<PageCanvas *>())
            ok &= save(*canvas, dir, prefix + item.name + QStringLiteral("-page"));
    }
    return ok;
}

// A sync audit record and import log entries (a five-year refresh under its long name, a CSV
// file), so that the settings page shows an audit row and a full log.
void addSampleAudit(DatabaseWorker &worker)
{
    auto added = worker.run([](SqlConnection &db) {
        addImportLog(db, {0, QStringLiteral("近五年官方刷新"),
                          QStringLiteral("https://webapi.sporttery.cn/gateway/lottery/"
                                         "getHistoryPageListV1.qry（2021-12-19 至 2026-12-19）"),
                          0, 0, 752, 0, 0, QStringLiteral("2026-12-19T01:10:00.000Z")});
        addImportLog(db, {0, QStringLiteral("CSV手动导入"), QStringLiteral("历史开奖.csv"), 2, 0, 1,
                          1, 10, QStringLiteral("2026-12-19T01:20:00.000Z")});
        const QString raw = QStringLiteral("{\"value\":{\"list\":[]}}");
        addSyncAudit(db, {0,
                          QStringLiteral("https://webapi.sporttery.cn/gateway/lottery/"
                                         "getHistoryPageListV1.qry"),
                          sha256Hex(raw), 200, QStringLiteral("application/json"), raw.size(), 100,
                          QStringLiteral("26139"), QStringLiteral("26040"), raw, 0, 0, 100, 0,
                          QStringLiteral("2026-12-19T01:10:00.000Z")});
    });
    added.waitForFinished();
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
            // The picture 导出图片 writes, with its title.
            if (auto *grid = frame.content()->findChild<TrendGrid *>()) {
                const QImage picture = titledTrendImage(
                    grid->renderImage(),
                    trendImageTitle(grid->area(), grid->chart(), frame.draws().size()),
                    grid->font());
                const QString path = dir + u'/' + name + QStringLiteral("-export.png");
                const bool written = picture.save(path);
                std::fprintf(written ? stdout : stderr, "%s %s\n",
                             written ? "wrote" : "cannot write", qPrintable(path));
                ok &= written;
            }
        }
    }
    return ok;
}

// The window with the strategy drop-down open, its list painted where it opens (offscreen it is
// a window of its own).
bool saveOpenDropDown(AppFrame &frame, const QString &out, const QString &prefix)
{
    auto *choice = frame.content()->findChild<QComboBox *>();
    if (!choice)
        return false;
    choice->showPopup();
    settle(200);
    QPixmap shot = frame.grab();
    QWidget *list = choice->view()->window();
    {
        QPainter painter(&shot);
        painter.setClipRegion(
            list->mask().isEmpty()
                ? QRegion(list->rect()).translated(frame.mapFromGlobal(list->mapToGlobal(QPoint())))
                : list->mask().translated(frame.mapFromGlobal(list->mapToGlobal(QPoint()))));
        painter.drawPixmap(frame.mapFromGlobal(list->mapToGlobal(QPoint())), list->grab());
    }
    choice->hidePopup();
    const QString path = out + u'/' + prefix + QStringLiteral("backtest-dropdown.png");
    const bool ok = shot.save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(path));
    return ok;
}

// The backtest after a run with the newest period opened.
bool saveBacktestResult(AppFrame &frame, const QString &out, const QString &prefix)
{
    frame.navigate(PageId::Backtest);
    settle(200);
    bool ok = saveOpenDropDown(frame, out, prefix);
    auto *run = frame.findChild<QPushButton *>(QStringLiteral("backtest-run"));
    if (!run)
        return false;
    run->click();
    waitUntil([&] { return run->isEnabled(); });
    auto *periods = frame.findChild<BacktestPeriodView *>();
    if (periods)
        periods->togglePeriod(periods->periodModel()->index(0, 0));
    settle(400);
    ok &= save(frame, out, prefix + QStringLiteral("backtest-result"));
    if (auto *canvas = frame.findChild<PageCanvas *>())
        ok &= save(*canvas, out, prefix + QStringLiteral("backtest-result-page"));
    if (auto *scroll = frame.findChild<QScrollArea *>(QStringLiteral("content"));
        scroll && periods) {
        scroll->ensureWidgetVisible(periods, 0, 0);
        settle(200);
        ok &= save(frame, out, prefix + QStringLiteral("backtest-periods"));
        scroll->verticalScrollBar()->setValue(0);
    }
    return ok;
}

// The settings page with the preview of a CSV file (new, same, conflicting and bad rows) and of a
// backup of the store.
bool saveSettingsPreviews(AppFrame &frame, DatabaseWorker &worker, const QTemporaryDir &data,
                          const QString &out, const QString &prefix)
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
    // The audit record checked: its outcome in its row.
    if (auto *check = page->findChild<QPushButton *>(QStringLiteral("audit-check")))
        check->click();
    waitUntil(
        [&] {
            return page->findChild<QWidget *>(QStringLiteral("csv-preview")) &&
                   page->findChild<QWidget *>(QStringLiteral("restore-preview"));
        },
        10000);
    settle(300);
    bool ok = save(frame, out, prefix + QStringLiteral("settings-previews"));
    if (auto *canvas = frame.findChild<PageCanvas *>())
        ok &= save(*canvas, out, prefix + QStringLiteral("settings-previews-page"));
    ok &= saveTableShot(
        frame, [&](QWidget &widget, const QString &name) { return save(widget, out, name); },
        prefix + QStringLiteral("settings-log"), "log-table");

    // Full-year issues, read as five digits under the template's columns and under others.
    struct FullYearShot
    {
        const char *file;
        QByteArray text;
        const char *shot;
    };
    const FullYearShot shots[] = {
        {"full-year.csv",
         "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
         "2026139,2026-12-05,3,13,17,29,32,4,5\n2026138,2026-12-03,1,2,3,4,5,1,2\n",
         "settings-full-year-template"},
        {"full-year-balls.csv",
         "期号,开奖日期,红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2\n"
         "2026139,2026-12-05,3,13,17,29,32,4,5\n",
         "settings-full-year-note"},
    };
    for (const FullYearShot &shot : shots) {
        const QString path = data.filePath(QString::fromUtf8(shot.file));
        writeFile(path, shot.text);
        page->chooseCsvFile(path);
        const QString name = QString::fromUtf8(shot.file);
        waitUntil(
            [&] {
                const auto *label = page->findChild<QLabel *>(QStringLiteral("file-name"));
                return label && label->text() == name &&
                       page->findChild<QLabel *>(QStringLiteral("reading-note"));
            },
            10000);
        settle(300);
        if (auto *canvas = frame.findChild<PageCanvas *>())
            ok &= save(*canvas, out, prefix + QString::fromUtf8(shot.shot));
    }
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

    DatabaseWorker worker(data.filePath(QStringLiteral("vardelo.db")), startStore);
    addSampleAudit(worker);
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
    const SaveShot saveShot = [&](QWidget &widget, const QString &name) {
        return save(widget, out, name);
    };
    for (const auto &[size, prefix] : windowSizes()) {
        frame.resize(size);
        ok &= saveEveryPage(frame, out, prefix);
        ok &= saveBacktestResult(frame, out, prefix);
        ok &= saveSettingsPreviews(frame, worker, data, out, prefix);
        ok &= savePlanPageStates(frame, saveShot, prefix);
        ok &= savePlanCheckStates(frame, worker, saveShot, prefix);
    }
    frame.resize(Identity::windowWidth, Identity::windowHeight);
    ok &= saveTrendStates(frame, out, {});
    frame.resize(Identity::windowMinWidth, Identity::windowMinHeight);
    ok &= saveTrendStates(frame, out, QStringLiteral("frame-1100x720-"));
    ok &= saveDataPageStates(worker, saveShot);

    // A database that cannot be opened: a plain file stands where its folder should be.
    QFile blocker(data.filePath(QStringLiteral("blocked")));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    DatabaseWorker failing(data.filePath(QStringLiteral("blocked/vardelo.db")), startStore);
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
