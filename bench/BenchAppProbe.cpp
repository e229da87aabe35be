// The program's start as main() does it, on a database at a given path, reporting on stdout for
// bench_app (times in ms since this process's main() began):
//   vardelo-app-probe startup <database>  "first-paint <ms>", then "dashboard <ms>" once the
//                                         dashboard has painted; then it exits
//   vardelo-app-probe memory <database>   lets the welcome video play to its end and prints
//                                         "video-end-rss-kib <n>", opens every page once, then
//                                         prints its memory: "anon-kib <n>" (heap and other
//                                         private memory), "file-kib <n>" (mapped libraries and
//                                         fonts), "peak-kib <n>" and last "rss-kib <n>"
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "shell/HttpSyncService.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"
#include "ui/frame/PageRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

QElapsedTimer sinceMain;

void report(const char *name, qint64 value)
{
    std::printf("%s %lld\n", name, static_cast<long long>(value));
    std::fflush(stdout);
}

// Reports the first paint of the window and the first paint of the dashboard.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *window)
        : m_window(window)
    {
    }

    bool dashboardPainted() const { return m_dashboard; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (!m_first && watched == m_window) {
                m_first = true;
                report("first-paint", sinceMain.elapsed());
            }
            if (!m_dashboard && watched->objectName() == u"page-dashboard") {
                m_dashboard = true;
                report("dashboard", sinceMain.elapsed());
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_first = false;
    bool m_dashboard = false;
};

QByteArray processStatus()
{
    QFile status(QStringLiteral("/proc/self/status"));
    return status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
}

qint64 statusKib(const QByteArray &status, const QByteArray &field)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

void visitEveryPage(AppFrame &frame, int index = 0)
{
    const QList<NavigationItem> &items = navigationItems();
    if (index == items.size()) {
        // One reading, so that the four figures are of the same moment.
        const QByteArray status = processStatus();
        report("anon-kib", statusKib(status, "RssAnon"));
        report("file-kib", statusKib(status, "RssFile"));
        report("peak-kib", statusKib(status, "VmHWM"));
        report("rss-kib", statusKib(status, "VmRSS"));
        // exit, not quit: Qt 6.4 can leave a quit unanswered while the window waits for its first
        // expose, and the probe would run on.
        QCoreApplication::exit(0);
        return;
    }
    frame.navigate(items[index].id);
    QTimer::singleShot(250, &frame, [&frame, index] { visitEveryPage(frame, index + 1); });
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != u"startup" && args[1] != u"memory")) {
        std::fprintf(stderr, "usage: vardelo-app-probe startup|memory <database>\n");
        return 2;
    }
    configureApplication(app);
    DatabaseWorker worker(args[2], startStore);
    HttpSyncService sync(worker);
    AppFrame frame(worker, sync);
    configureMainWindow(frame);
    PaintWatch watch(&frame);
    app.installEventFilter(&watch);
    if (args[1] == u"startup") {
        QObject::connect(&frame, &AppFrame::loadingFinished, &frame, [&] {
            // Painting follows the load; stop once the dashboard has been painted.
            auto *poll = new QTimer(&frame);
            QObject::connect(poll, &QTimer::timeout, &frame, [&] {
                if (watch.dashboardPainted()) {
                    // As above: the window may not have been exposed yet.
                    QCoreApplication::exit(0);
                }
            });
            poll->start(1);
        });
    } else {
        QObject::connect(&frame, &AppFrame::welcomeClosed, &frame, [&] {
            // Once the player's memory has gone back.
            QTimer::singleShot(250, &frame, [&frame] {
                report("video-end-rss-kib", statusKib(processStatus(), "VmRSS"));
                visitEveryPage(frame);
            });
        });
        QTimer::singleShot(60000, &app, [] {
            std::fprintf(stderr, "the welcome video did not end\n");
            QApplication::exit(1);
        });
    }
    frame.show();
    return app.exec();
}
