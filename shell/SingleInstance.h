#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one running instance per data folder, so that two windows never work on
// one database. The first start holds a lock file inside the data folder itself, which every start
// on that folder finds whatever its environment (another login session, a sandboxed launcher), and
// listens on a local socket; a later start finds the lock held, asks the running instance through
// the socket to show its window, and ends. A lock whose owner does not answer within the reach
// time and that names no live process of this machine (left by a crash, cut short by a power
// loss, copied with the folder from another PC, or no lock at all) is taken over; a live owner
// that does not answer, or a lock that cannot be taken over, is a refusal the user is told of.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // dataFolder is the folder of the database; it must exist for the lock to be taken. Without
    // one there is nothing to guard and claim() lets this start run.
    explicit SingleInstance(const QString &dataFolder,
                            std::chrono::milliseconds reachTime = std::chrono::seconds(3),
                            QObject *parent = nullptr);

    // True when this process is the instance that runs; false when another one runs and has
    // been asked to show its window, or when refusal() says why this start may not run.
    bool claim();
    // Why this start may not run, naming the lock file and what to do; empty when it runs or
    // has handed over.
    QString refusal() const { return m_refusal; }

    // What a later start connects to: a socket path, or a pipe name on Windows.
    QString serverName() const { return m_serverName; }
    QString lockFilePath() const { return m_lock.fileName(); }

Q_SIGNALS:
    // A later start asked to see the window.
    void activationRequested();

private:
    void listen();
    void read(QLocalSocket *peer);
    // True when the instance holding the lock answered the request within the reach time.
    bool askRunningInstance();
    enum class TakeOver { Taken, Changed, Refused, Unguarded };
    // Replaces the lock, judged left behind from its content, with this start's own.
    TakeOver takeOver(const QByteArray &judged);

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
    std::chrono::milliseconds m_reachTime;
    QString m_refusal;
};

// The program's data folder for the guard, created when missing; empty when it cannot be (the
// frame then reports why).
QString instanceDataFolder();
