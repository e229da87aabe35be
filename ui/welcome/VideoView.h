#pragma once

#include <QImage>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

// Shows the frames of a video sink whole (letterboxed, never cropped) on the player's black, and
// the poster until the first frame comes (where none can be decoded, for good). Painting the
// frames in the widget itself keeps the video inside the dialog and in screenshots, with no
// native child window.
class VideoView : public QWidget
{
    Q_OBJECT

public:
    explicit VideoView(QWidget *parent = nullptr);

    QVideoSink *sink() const { return m_sink; }
    void setPoster(const QImage &poster);
    bool hasFrame() const { return !m_frame.isNull(); }
    QSize frameSize() const { return m_frame.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showFrame(const QVideoFrame &frame);

    QVideoSink *m_sink;
    QImage m_poster;
    QImage m_frame;
};
