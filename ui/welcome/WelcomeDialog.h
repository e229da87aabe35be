#pragma once

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QAudioOutput;
class QFrame;
class QMediaPlayer;
class PlayerControls;
class QPushButton;
class VideoView;

// The welcome video in a modal dialog over the whole window: the window's content shows
// dimmed and blurred behind it. The video starts by itself, muted, with the player's controls.
// The dialog closes on "×", on a click on the backdrop (not on the dialog) and when the video
// has played to its end; a video that cannot play leaves it open. The player is made once the
// dialog has first been painted: setting up the media framework takes longer than building the
// page behind, which is shown first.
class WelcomeDialog : public QWidget
{
    Q_OBJECT

public:
    // backdrop is the widget shown blurred behind the dialog (disabled while the dialog is open);
    // the dialog covers its parent.
    WelcomeDialog(QWidget *backdrop, QWidget *parent, const QUrl &video = defaultVideo());
    ~WelcomeDialog() override;

    static QUrl defaultVideo();

    // Null until the dialog has first been painted.
    QMediaPlayer *player() const { return m_player; }
    QAudioOutput *audio() const { return m_audio; }
    QFrame *dialog() const { return m_dialog; }
    VideoView *videoView() const { return m_video; }

public Q_SLOTS:
    void closeDialog();

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makePlayer();
    QWidget *makeFooter();
    void startPlayer();
    void placeDialog();
    void scheduleCapture();
    void captureBackdrop();

    QPointer<QWidget> m_backdropSource; // may go before the dialog
    QUrl m_source;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    PlayerControls *m_controls = nullptr;
    QFrame *m_dialog;
    QWidget *m_header = nullptr;
    QWidget *m_playerBox = nullptr;
    QWidget *m_footer = nullptr;
    VideoView *m_video = nullptr;
    QPushButton *m_close = nullptr;
    QImage m_backdrop; // blurred at half size
    QImage m_shadow; // the dialog's shadow at a quarter size
    bool m_pressedOnBackdrop = false;
    bool m_closed = false;
    bool m_capturePending = false;
    bool m_startPending = false;
};
