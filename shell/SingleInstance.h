#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one running instance per data folder, so that two windows never work on
// one database. The first start holds a lock file inside the data folder itself, which every start
// on that folder finds whatever its environment (another login session, a sandboxed launcher), and
// listens on a local socket; a later start finds the lock held, asks the running instance through
// the socket to show its window, and ends. The socket only brings the window to the front: a start
// that cannot reach it ends all the same. A lock file or socket left behind by a crashed instance
// is recognised and taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // dataFolder is the folder of the database; it must exist for the lock to be taken. Without
    // one there is nothing to guard and claim() lets this start run.
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);

    // True when this process is the instance that runs; false when another one runs and has
    // been asked to show its window (or holds the lock without answering).
    bool claim();

    // What a later start connects to: a socket path, or a pipe name on Windows.
    QString serverName() const { return m_serverName; }
    QString lockFilePath() const { return m_lock.fileName(); }

Q_SIGNALS:
    // A later start asked to see the window.
    void activationRequested();

private:
    void listen();
    void read(QLocalSocket *peer);
    void askRunningInstance();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};

// The program's data folder for the guard, created when missing; empty when it cannot be (the
// frame then reports why).
QString instanceDataFolder();
