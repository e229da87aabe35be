/*
 * Takes valid frames from the sink, keeps the latest as an image and repaints; paintEvent() draws
 * that image, or the poster while there is none, scaled to fit and centred over the background.
 */
#include "ui/welcome/VideoView.h"

#include "ui/style/Palette.h"
#include "ui/welcome/FrameImage.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

VideoView::VideoView(QWidget *parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this))
{
    setObjectName(QStringLiteral("welcome-video"));
    // paintEvent() fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoView::showFrame);
}

void VideoView::setPoster(const QImage &poster)
{
    m_poster = poster;
    update();
}

void VideoView::showFrame(const QVideoFrame &frame)
{
    if (!frame.isValid()) {
        return;
    }
    // Moved, so that no second reference stays behind and frameImage() can write into the same
    // buffer.
    m_frame = frameImage(frame, std::move(m_frame));
    // The poster stands in only until the first frame.
    if (!m_frame.isNull())
        m_poster = QImage();
    update();
}

void VideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(Palette::playerBackground));
    const QImage &shown = m_frame.isNull() ? m_poster : m_frame;
    if (shown.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1920x1080 frame in a 900x600 view becomes 900x506, 47 px from the top.
    const QSize fitted = shown.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    painter.drawImage(target, shown);
}
