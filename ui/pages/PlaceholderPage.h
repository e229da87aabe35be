#pragma once

#include <QWidget>

// Stands in for a page that a later version adds: it says so and shows nothing else.
class PlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    explicit PlaceholderPage(const QString &label, QWidget *parent = nullptr);

    // "「{label}」页面暂未开放"
    static QString message(const QString &label);
};
