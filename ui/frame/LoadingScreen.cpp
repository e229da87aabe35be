/*
 * Builds the start-up loading screen: ring, heading and a muted note in one column, held in the
 * middle by a stretch above and below. It has no logic of its own and does not know when loading
 * ends.
 */
#include "ui/frame/LoadingScreen.h"

#include "ui/style/Style.h"
#include "ui/widgets/LoadingRing.h"
#include "ui/widgets/PageParts.h"

#include <QLabel>
#include <QVBoxLayout>

LoadingScreen::LoadingScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loading-screen"));
    Style::setRole(this, QStringLiteral("startup-screen"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(new LoadingRing, 0, Qt::AlignHCenter);
    column->addWidget(
        makeLabel(QStringLiteral("正在初始化数据"), QStringLiteral("startup-heading")), 0,
        Qt::AlignHCenter);
    column->addWidget(
        makeLabel(QStringLiteral("首次桌面启动将写入本地 SQLite 数据库…"), QStringLiteral("muted")),
        0, Qt::AlignHCenter);
    column->addStretch(1);
}
