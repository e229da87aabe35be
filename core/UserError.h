#pragma once

#include <QString>

#include <exception>

// A failure whose message is finished and shown to the user unchanged.
class UserError : public std::exception
{
public:
    explicit UserError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
