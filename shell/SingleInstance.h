#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one running instance per data folder, so that two windows never work on
// one database. The first start holds a lock file and listens on a local socket; a later start
// finds the lock held, asks the running instance through the socket to show its window, and
// ends. A lock file or socket left behind by a crashed instance is recognised and taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `name` keys the lock file and the socket; instanceName() gives the program's own.
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);

    // True when this process is the instance that runs; false when another one runs and has
    // been asked to show its window (or holds the lock without answering).
    bool claim();

    // What a later start connects to: a socket path, or a pipe name on Windows.
    QString serverName() const { return m_serverName; }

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

// The program's instance name: one per data folder, and so one per user and database.
QString instanceName();
