#pragma once

#include <QWidget>

// Shown while the start-up load runs: the spinning ring and two lines.
class LoadingScreen : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingScreen(QWidget *parent = nullptr);
};
