#pragma once

#include <QProxyStyle>

// The widget style beneath the style sheet: the platform's own, with what a sheet cannot say.
// - A drop-down lists its choices through a styled item delegate, so that the sheet's rules for
//   the list's items apply (the platform's list draws them as menu entries of its own).
// - The drop-down's popup is cut to the rounded corners of the list's border.
class AppStyle : public QProxyStyle
{
    Q_OBJECT

public:
    AppStyle();

    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    // The popup's corner radius, as the sheet gives it.
    static constexpr int kPopupRadius = 8;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
