/*
 * Lays a layer over its parent and plays a video in it. Showing or resizing queues a capture of
 * the widget behind; painting queues startPlayer() while there is no player. The close button, a
 * backdrop click and the end of the video all meet in closeDialog(), which stops playback, hides
 * the layer, gives the backdrop its input back and emits closed(). The object lives on until it is
 * deleted, and its destructor hands the player to releasePlayer().
 */
#include "ui/welcome/WelcomeDialog.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Style.h"
#include "ui/style/UiResources.h"
#include "ui/welcome/PlayerControls.h"
#include "ui/welcome/PlayerRelease.h"
#include "ui/welcome/VideoView.h"
#include "ui/widgets/HideDroppingFocus.h"
#include "ui/widgets/PageParts.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kBackdropPadding = 24;
constexpr int kNarrowBackdropPadding = 12;
constexpr int kNarrowWindow = 600;
constexpr int kDialogWidth = 900;
constexpr qreal kDialogWidthShare = 0.94;
constexpr int kPlayerMaxHeight = 650;
constexpr qreal kPlayerHeightShare = 0.68;
constexpr qreal kDialogRadius = 18;
constexpr qreal kBackdropBlur = 5; // standard deviation in px
constexpr qreal kShadowOffsetY = 28;
constexpr qreal kShadowBlur = 90;
constexpr int kShadowScale = 4;

} // namespace

WelcomeDialog::WelcomeDialog(QWidget *backdrop, QWidget *parent, const QUrl &video)
    : QWidget(parent)
    , m_backdropSource(backdrop)
    , m_source(video)
    , m_dialog(new QFrame(this))
{
    setObjectName(QStringLiteral("welcome-backdrop"));
    setAccessibleName(QStringLiteral("欢迎使用青岚大乐透助手"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_dialog->setObjectName(QStringLiteral("welcome-dialog"));
    m_dialog->setAccessibleName(QStringLiteral("欢迎使用青岚大乐透助手"));
    Style::setRole(m_dialog, QStringLiteral("welcome-dialog"));
    // Clicks on the dialog stay on the dialog; only the backdrop closes it.
    m_dialog->setAttribute(Qt::WA_NoMousePropagation);

    auto *column = new QVBoxLayout(m_dialog);
    // placeDialog() allows for this margin with the 2 px it takes off the width and adds to the
    // height.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    // The make functions also set m_close, m_video and m_controls, so they must run before the
    // poster is set below.
    column->addWidget(m_header = makeHeader());
    column->addWidget(m_playerBox = makePlayer());
    column->addWidget(m_footer = makeFooter());

    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    UiResources::registerResources();
    m_video->setPoster(QImage(UiResources::welcomePoster));
}

// releasePlayer() takes the player out of this object's children, so it must run before QObject
// deletes them; a player still loading outlives the dialog. Enabling the backdrop here serves a
// dialog destroyed without closeDialog().
WelcomeDialog::~WelcomeDialog()
{
    if (m_player) {
        releasePlayer(m_player);
    }
    if (m_backdropSource) {
        m_backdropSource->setEnabled(true);
    }
}

void WelcomeDialog::startPlayer()
{
    m_startPending = false;
    // Reached from the queued call and from the unmute button, in either order: the first makes
    // the player, and once closed none is made.
    if (m_player || m_closed) {
        return;
    }
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    // Muted before play(), so that no sound slips out, and before attach(), which reads the state
    // for its glyph.
    m_audio->setMuted(true);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_video->sink());
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia) {
                    closeDialog();
                }
            });
    // Attached before the source is set, so that the controls receive the first duration and state
    // signals.
    m_controls->attach(m_player, m_audio);
    m_player->setSource(m_source);
    m_player->play();
}

QUrl WelcomeDialog::defaultVideo()
{
    // The player takes a URL, so "qrc" goes before the ":/" path as its scheme.
    return QUrl(QStringLiteral("qrc") + UiResources::welcomeVideo);
}

QWidget *WelcomeDialog::makeHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("welcome-header"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(22, 18, 22, 18);
    auto *text = new QVBoxLayout;
    text->setSpacing(5);
    text->addWidget(
        makeLabel(QStringLiteral("欢迎使用青岚大乐透助手"), QStringLiteral("welcome-title")));
    text->addWidget(
        makeLabel(QStringLiteral("本次启动为您播放欢迎视频"), QStringLiteral("welcome-subtitle")));
    row->addLayout(text, 1);
    m_close = new QPushButton(QStringLiteral("×"));
    m_close->setObjectName(QStringLiteral("welcome-close"));
    m_close->setAccessibleName(QStringLiteral("关闭欢迎视频"));
    m_close->setToolTip(QStringLiteral("关闭欢迎视频"));
    m_close->setCursor(Qt::PointingHandCursor);
    Style::setRole(m_close, QStringLiteral("welcome-close"));
    connect(m_close, &QPushButton::clicked, this, &WelcomeDialog::closeDialog);
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    return header;
}

QWidget *WelcomeDialog::makePlayer()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("welcome-player"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_video = new VideoView;
    column->addWidget(m_video, 1);
    m_controls = new PlayerControls;
    column->addWidget(m_controls);
    return box;
}

QWidget *WelcomeDialog::makeFooter()
{
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("welcome-footer"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(22, 13, 22, 13);
    row->setSpacing(16);
    auto *note = makeLabel(QStringLiteral("视频默认静音自动播放，可使用播放器开启声音。"),
                           QStringLiteral("welcome-note"));
    // Wrapping makes the footer's height depend on its width, which is why placeDialog() asks for
    // heightForWidth().
    note->setWordWrap(true);
    row->addWidget(note, 1);
    auto *unmute = new QPushButton(QStringLiteral("开启声音"));
    unmute->setObjectName(QStringLiteral("welcome-unmute"));
    unmute->setCursor(Qt::PointingHandCursor);
    Style::setRole(unmute, QStringLiteral("welcome-unmute"));
    unmute->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Unmutes only: the video neither restarts nor resumes.
    connect(unmute, &QPushButton::clicked, this, [this] {
        // A click may come before the queued start, so the player is made here if need be. m_audio
        // stays null if the dialog was closed before that.
        startPlayer();
        if (m_audio) {
            m_audio->setMuted(false);
        }
    });
    row->addWidget(unmute);
    return footer;
}

void WelcomeDialog::closeDialog()
{
    if (m_closed) {
        return;
    }
    // Set before the rest, so that a signal raised by stopping or hiding cannot close the dialog
    // twice.
    m_closed = true;
    if (m_player) {
        m_player->stop();
    }
    hideDroppingFocus(this);
    if (m_backdropSource) {
        m_backdropSource->setEnabled(true);
    }
    Q_EMIT closed();
}

// The video gives way to the window: its height is the least of the cap, the share and the room
// left. With 150 px of header and footer in a wide window 800 px high, room is 800 − 48 − 150 − 2
// = 600, and the share, 544, wins; at 500 px high, room is 300, below the share of 340, and wins.
void WelcomeDialog::placeDialog()
{
    const QSize window = size();
    const int padding = window.width() <= kNarrowWindow ? kNarrowBackdropPadding : kBackdropPadding;
    const int width = std::min(kDialogWidth, int(window.width() * kDialogWidthShare));
    const int headerHeight = m_header->sizeHint().height();
    const int footerHeight = m_footer->layout()->heightForWidth(width - 2);
    const int room = window.height() - 2 * padding - headerHeight - footerHeight - 2;
    const int player =
        std::max(0, std::min({kPlayerMaxHeight, int(window.height() * kPlayerHeightShare), room}));
    m_playerBox->setFixedHeight(player);
    const int height =
        headerHeight + player + std::max(footerHeight, m_footer->sizeHint().height()) + 2;
    m_dialog->setGeometry((window.width() - width) / 2, (window.height() - height) / 2, width,
                          height);

    // The dialog's shadow, blurred at a quarter of the size.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(m_dialog->geometry()).translated(0, kShadowOffsetY), kDialogRadius,
                         kDialogRadius);
    // The extra pixel makes up for rounding: a window 1281 px wide gives 320 + 1, drawn at 4 times
    // as 1284; 320 alone would leave the last column bare.
    m_shadow = blurredShape(shape, QColor::fromRgba(Palette::dialogShadow),
                            window / kShadowScale + QSize(1, 1), kShadowScale, kShadowBlur);
}

void WelcomeDialog::captureBackdrop()
{
    // Cleared on every path, or scheduleCapture() would never queue another.
    m_capturePending = false;
    if (!m_backdropSource || m_backdropSource->size().isEmpty()) {
        m_backdrop = QImage();
        return;
    }
    // A layout change still pending is carried out now, so that the grab shows the final places.
    if (QLayout *layout = m_backdropSource->layout()) {
        layout->activate();
    }
    // Captured as it looks enabled; it is disabled behind the dialog so that it takes no input.
    m_backdropSource->setEnabled(true);
    const QImage shot = m_backdropSource->grab().toImage();
    // Disabled again while the dialog is open; a queued capture that runs after closing leaves it
    // enabled.
    m_backdropSource->setEnabled(m_closed);
    const QImage half =
        shot.scaled(shot.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The last / 2 goes with the half-size picture; change it together with the scaling above.
    m_backdrop = blurredImage(half, 2 * kBackdropBlur / 2);
    update();
}

void WelcomeDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_backdrop.isNull() && m_backdropSource) {
        // Global coordinates give the offset wherever the two widgets sit in the tree; the
        // half-size picture is stretched back to full size.
        const QPoint at = m_backdropSource->mapToGlobal(QPoint()) - mapToGlobal(QPoint());
        painter.drawImage(QRect(at, m_backdropSource->size()), m_backdrop);
    } else {
        painter.fillRect(rect(), QColor::fromRgb(Palette::ink));
    }
    painter.fillRect(rect(), QColor::fromRgba(Palette::backdrop));
    if (!m_shadow.isNull()) {
        painter.drawImage(QRectF(QPointF(), QSizeF(m_shadow.size() * kShadowScale)), m_shadow);
    }
    // Queued behind the rest of this paint, which shows the page and the dialog first.
    if (!m_player && !m_startPending) {
        // More paints may come before the queued call runs; the flag keeps them from queuing it
        // again.
        m_startPending = true;
        QMetaObject::invokeMethod(this, &WelcomeDialog::startPlayer, Qt::QueuedConnection);
    }
}

void WelcomeDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDialog();
    scheduleCapture();
}

void WelcomeDialog::scheduleCapture()
{
    // One capture for a burst of resizes, once the content behind has been laid out anew.
    if (!m_capturePending) {
        m_capturePending = true;
        QMetaObject::invokeMethod(this, &WelcomeDialog::captureBackdrop, Qt::QueuedConnection);
    }
}

void WelcomeDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    raise();
    // Keyboard input starts inside the dialog, as the page behind is disabled.
    m_close->setFocus();
    scheduleCapture();
}

void WelcomeDialog::mousePressEvent(QMouseEvent *event)
{
    // A click counts only when pressed and released on the backdrop: a press there that is dragged
    // onto the dialog closes nothing. Accepting the event keeps it from the parent.
    m_pressedOnBackdrop = !m_dialog->geometry().contains(event->position().toPoint());
    event->accept();
}

void WelcomeDialog::mouseReleaseEvent(QMouseEvent *event)
{
    const bool onBackdrop = !m_dialog->geometry().contains(event->position().toPoint());
    event->accept();
    if (m_pressedOnBackdrop && onBackdrop && event->button() == Qt::LeftButton) {
        closeDialog();
    }
    m_pressedOnBackdrop = false;
}

bool WelcomeDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The parent already has its new size when this arrives; setGeometry() then leads to
        // resizeEvent(), which places the dialog anew.
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}
