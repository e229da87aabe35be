/*
 * Builds the start-up failure screen: heading, failure text and retry button in one column,
 * centred between two equal stretches. The screen reloads nothing itself; it passes the button's
 * click on as reloadRequested for its user to act on.
 */
#include "ui/frame/ErrorScreen.h"

#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ErrorScreen::ErrorScreen(const QString &errorText, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("error-screen"));
    Style::setRole(this, QStringLiteral("startup-screen"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(makeLabel(QStringLiteral("初始化失败"), QStringLiteral("startup-heading")), 0,
                      Qt::AlignHCenter);
    auto *text = makeLabel(errorText, QStringLiteral("startup-error"));
    text->setObjectName(QStringLiteral("error-text"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // Selectable by mouse, so the failure's text can be copied.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Added without an alignment, unlike the heading and button, so the label gets the column's
    // full width to wrap in.
    column->addWidget(text);
    auto *retry = new QPushButton(QStringLiteral("重新加载"));
    retry->setObjectName(QStringLiteral("reload-button"));
    retry->setCursor(Qt::PointingHandCursor);
    Style::setRole(retry, QStringLiteral("primary retry"));
    connect(retry, &QPushButton::clicked, this, &ErrorScreen::reloadRequested);
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
}
