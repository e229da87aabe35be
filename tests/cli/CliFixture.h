/*
 * Gives the command line tests a temporary folder and helpers to write files, run the program
 * there and collect its exit code and both output streams. Each test gets a new fixture object,
 * and so a new folder that is removed with it.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

struct CliRun
{
    int exitCode = -1;
    std::string out;
    std::string err;

    // Parses standard output on each call and throws if it is not valid JSON, for example when it
    // is empty after a usage error.
    nlohmann::ordered_json json() const { return nlohmann::ordered_json::parse(out); }
};

// vardelo-cli in a temporary folder (its working folder and data directory), on databases there.
class CliTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString inTemp(const QString &name) const { return m_dir.filePath(name); }

    CliRun run(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VARDELO_CONFIG_HOME"), inTemp(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(VARDELO_CLI), args);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    CliRun runOn(const QString &db, QStringList args) const
    {
        // The second prepend goes in front of the first, giving --db, the path, then the command.
        args.prepend(inTemp(db));
        args.prepend(QStringLiteral("--db"));
        return run(args);
    }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(inTemp(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed, and its buffer flushed, on return, before a command can read it.
        return file.fileName();
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
};
