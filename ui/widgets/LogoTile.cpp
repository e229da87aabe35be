#include "ui/widgets/LogoTile.h"

#include "ui/style/Palette.h"
#include "ui/style/UiResources.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

LogoTile::LogoTile(int side, int cornerRadius, const QString &alternativeText, QWidget *parent)
    : QWidget(parent)
    , m_side(side)
    , m_radius(cornerRadius)
{
    UiResources::registerResources();
    m_movie = new QMovie(UiResources::logo, QByteArray(), this);
    m_movie->setCacheMode(QMovie::CacheNone);
    setObjectName(QStringLiteral("logo-tile"));
    setAccessibleName(alternativeText);
    setToolTip(alternativeText);
    setFixedSize(side, side);
    connect(m_movie, &QMovie::frameChanged, this, [this] { update(); });
}

QSize LogoTile::sizeHint() const
{
    return {m_side, m_side};
}

bool LogoTile::isPlaying() const
{
    return m_movie->state() == QMovie::Running;
}

void LogoTile::paintEvent(QPaintEvent *)
{
    followPixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(tile, QColor::fromRgb(Palette::brandTile));
    painter.setClipPath(tile);
    const QPixmap frame = m_movie->currentPixmap();
    if (!frame.isNull()) {
        // The logo is square: filling the square tile crops nothing and stretches nothing.
        painter.drawPixmap(rect(), frame);
    }
}

void LogoTile::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followPixelRatio();
    m_movie->start();
}

void LogoTile::followPixelRatio()
{
    // The frames are decoded at the device pixels the tile covers; those change when the window
    // moves to a screen of another scale, and the next frame then comes at the new size.
    const QSize device = QSize(m_side, m_side) * devicePixelRatioF();
    if (m_movie->scaledSize() != device)
        m_movie->setScaledSize(device);
}

void LogoTile::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_movie->setPaused(true);
}
