#pragma once

#include <QWidget>

// Shown when the start-up load failed: the failure's text and "重新加载".
class ErrorScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorScreen(const QString &errorText, QWidget *parent = nullptr);

Q_SIGNALS:
    void reloadRequested();
};
