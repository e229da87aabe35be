#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

class DatabaseWorker;
class QWidget;

// Notices changes that another program (the command-line tool, a second copy) has committed to
// the database file, so that the frame reloads its lists instead of showing, and acting on, rows
// that are gone. It asks the store's data version on the worker when the window is activated and
// every few seconds; the program's own writes do not change that version.
class StoreWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 2000;

    StoreWatch(DatabaseWorker &worker, QWidget *window, QObject *parent = nullptr);

    // Takes the version the lists are about to be loaded at. Issued before their reads, on the same
    // worker, so that a change landing in between is noticed too (at worst one reload too many).
    void markLoaded();
    // Asks the version now; a check still in flight makes this one unneeded.
    void check();

Q_SIGNALS:
    // Another program changed the database since the lists were last loaded.
    void changedElsewhere();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DatabaseWorker &m_worker;
    QTimer m_timer;
    std::optional<qint64> m_loaded;
    bool m_checking = false;
};
