#include "ui/style/Style.h"

#include "ui/style/Palette.h"
#include "ui/widgets/Shadow.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QWidget>

namespace {

// Roles whose type is spaced out; a style sheet cannot set letter spacing.
struct Spacing
{
    QStringView role;
    qreal px;
};
constexpr Spacing kSpacedRoles[] = {
    {u"eyebrow", 2.5},
    {u"brand-subtitle", 1.4},
    {u"kicker", 1.8},
};

constexpr char16_t kSheet[] = uR"css(
QWidget { color: #1d2635; font-size: 14px; }
QToolTip { color: #1d2635; background: #ffffff; border: 1px solid #e4e9f0; }

/* Frame */
QFrame[role~="sidebar"] { background: #111a2b; }
QFrame[role~="brand"] { border: none; border-bottom: 1px solid rgba(255, 255, 255, 18); }
QLabel[role~="brand-title"] { color: #ffffff; font-size: 16px; font-weight: 700; }
QLabel[role~="brand-subtitle"] { color: #7f8da5; font-size: 10px; }
QFrame[role~="local-badge"] { background: #18253a; border-radius: 12px; }
QLabel[role~="local-dot"] { color: #46cf8a; font-size: 12px; }
QLabel[role~="local-title"] { color: #ffffff; font-weight: 700; }
QLabel[role~="local-note"] { color: #75839a; font-size: 12px; }
QLabel[role~="footer-notice"] { color: #647188; font-size: 11px; }
QScrollArea[role~="content"] { background: transparent; border: none; }
QScrollBar:vertical { width: 10px; background: transparent; margin: 0; }
QScrollBar:horizontal { height: 10px; background: transparent; margin: 0; }
QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: #c9d0da; border-radius: 3px;
    margin: 2px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::handle:hover { background: #aab3c0; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QWidget[role~="startup-screen"] QLabel { color: #748094; }
QLabel[role~="startup-heading"] { font-size: 20px; font-weight: 700; }

/* Page heading */
QLabel[role~="eyebrow"] { color: #e14555; font-size: 11px; font-weight: 700; }
QLabel[role~="page-title"] { color: #172033; font-size: 29px; font-weight: 700; }
QLabel[role~="page-subtitle"] { color: #758095; }

/* Panels */
QFrame[role~="panel"] { background: #ffffff; border: 1px solid #e8ecf2; border-radius: 17px; }
QLabel[role~="caption"] { color: #8a94a5; font-size: 12px; }
QLabel[role~="heading"] { font-size: 19px; font-weight: 700; }
QLabel[role~="timestamp"] { color: #818c9d; font-size: 13px; }
QLabel[role~="muted"] { color: #758095; }
QLabel[role~="strong"] { font-weight: 700; }

/* Metric cards */
QFrame[role~="metric-card"] { background: #ffffff; border: 1px solid #e4e9f0;
    border-top: 3px solid #e43d4d; border-radius: 15px; }
QFrame[role~="metric-card"][tone="blue"] { border-top-color: #2876dc; }
QFrame[role~="metric-card"][tone="green"] { border-top-color: #27a66a; }
QFrame[role~="metric-card"][tone="amber"] { border-top-color: #e5a528; }
QLabel[role~="metric-label"] { color: #758095; font-size: 13px; }
QLabel[role~="metric-value"] { color: #172033; font-size: 24px; font-weight: 700; }
QLabel[role~="metric-hint"] { color: #9aa3b1; font-size: 12px; }

/* Numbers */
QLabel[role~="ball-plus"] { color: #aab1bd; font-size: 18px; }
QLabel[role~="mini-number"] { color: #ffffff; font-weight: 700; font-size: 12px;
    min-width: 28px; max-width: 28px; min-height: 28px; max-height: 28px; border-radius: 14px;
    qproperty-alignment: AlignCenter; }
QLabel[role~="mini-number"][role~="front"] { background: #df3b4c; }
QLabel[role~="mini-number"][role~="back"] { background: #2878da; }
QPushButton[role~="pick-ball"] { font-size: 12px; color: #596477; background: #ffffff;
    border: 1px solid #e1e5eb; }
QPushButton[role~="pick-ball"]:hover { border-color: #b9c1cd; }
QPushButton[role~="pick-ball"][mark="front-selected"] { color: #ffffff; background: #df3a4b; border-color: transparent; }
QPushButton[role~="pick-ball"][mark="back-selected"] { color: #ffffff; background: #2878da; border-color: transparent; }
QPushButton[role~="pick-ball"][mark="excluded"] { color: #9aa2af; background: #eef1f5; border-color: #e1e5eb; }
QPushButton[role~="pick-ball"][mark="front-dan"] { color: #ffffff; background: #9f2432; border: 3px solid #f7c8cd; }
QPushButton[role~="pick-ball"][mark="front-drag"] { color: #ffffff; background: #f07c86; border-color: transparent; }
QPushButton[role~="pick-ball"][mark="back-dan"] { color: #ffffff; background: #1553a5; border: 3px solid #c6ddfa; }
QPushButton[role~="pick-ball"][mark="back-drag"] { color: #ffffff; background: #58a0ef; border-color: transparent; }

/* Buttons */
QPushButton[role~="primary"] { color: #ffffff; font-weight: 650; border: none; border-radius: 10px;
    padding: 11px 20px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #eb4757, stop:1 #cb293c); }
QPushButton[role~="primary"]:disabled { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,
    stop:0 #f3a0a8, stop:1 #e5949d); }
QPushButton[role~="retry"] { padding: 9px 16px; }
QPushButton[role~="ghost"], QPushButton[role~="danger-ghost"] { color: #5e697a; background: #ffffff;
    border: 1px solid #dfe4eb; border-radius: 8px; padding: 8px 13px; }
QPushButton[role~="danger-ghost"] { color: #d43849; border-color: #f0cbd0; }
QPushButton[role~="ghost"]:disabled, QPushButton[role~="danger-ghost"]:disabled {
    color: rgba(94, 105, 122, 115); border-color: rgba(223, 228, 235, 115); }
QFrame[role~="segmented"] { background: #e9edf3; border-radius: 10px; }
QFrame[role~="segmented"] QPushButton { background: transparent; border: none; border-radius: 8px;
    padding: 7px 14px; color: #5e697a; }
QFrame[role~="segmented"] QPushButton:checked { color: #d93749; background: #ffffff; }

/* Notices */
QLabel[role~="alert"] { border-radius: 10px; padding: 12px 15px; }
QLabel[role~="alert"][role~="error"] { color: #b42b3b; background: #fff0f1; border: 1px solid #ffd1d6; }
QLabel[role~="alert"][role~="success"] { color: #218457; background: #ebfaf2; border: 1px solid #c9efda; }
QLabel[role~="help"] { font-size: 12px; color: #7f8999; background: #f7f9fc; border-radius: 8px;
    padding: 10px 12px; }
QLabel[role~="status-pill"] { font-size: 12px; border-radius: 15px; padding: 7px 12px; }
QLabel[role~="status-pill"][role~="ok"] { color: #218657; background: #e8f8f0; }
QLabel[role~="status-pill"][role~="danger"] { color: #b62d3d; background: #fff0f1; }
QLabel[role~="source-tag"] { font-size: 10px; color: #697487; background: #eef2f7; border-radius: 11px;
    padding: 4px 8px; }

/* Toolbars, forms, tables */
QFrame[role~="toolbar"] { background: #ffffff; border: 1px solid #e4e9f0; border-radius: 14px; }
QFrame[role~="toolbar"] QLineEdit[role~="search"] { border: none; font-size: 14px; padding: 4px 0; }
QLabel[role~="toolbar-note"] { font-size: 13px; color: #8a94a4; }
QLabel[role~="field-label"] { color: #6d7788; }
QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox, QPlainTextEdit, QTextEdit { background: #ffffff;
    border: 1px solid #dfe4eb; border-radius: 8px; padding: 8px 10px; }
QComboBox::drop-down { border: none; width: 22px; }
QTableView { background: #ffffff; border: none; gridline-color: transparent; font-size: 13px;
    color: #515c6e; selection-background-color: #fafbfd; selection-color: #515c6e; }
QTableView::item { padding: 12px 16px; border: none; border-bottom: 1px solid #edf0f4; }
QTableView::item:hover { background: #fafbfd; }
QHeaderView::section { font-size: 12px; color: #778196; background: #f7f9fc; padding: 13px 16px;
    border: none; border-bottom: 1px solid #e4e9f0; }
QLabel[role~="table-empty"] { color: #929ba9; padding: 32px; qproperty-alignment: AlignCenter; }

/* Empty states and lists */
QFrame[role~="empty-state"] { background: transparent; border: none; }
QLabel[role~="empty-sign"] { font-size: 42px; color: #ced4dd; }
QLabel[role~="empty-heading"] { color: #525e70; font-weight: 700; font-size: 16px; }
QLabel[role~="empty-text"] { color: #8b95a5; }
QFrame[role~="ticket-row"] { background: #f7f9fc; border-radius: 10px; }
QLabel[role~="ticket-index"] { font-size: 11px; color: #9aa3b1; }
QFrame[role~="sticky-actions"] { background: #172238; border-radius: 13px; }
QFrame[role~="sticky-actions"] QLabel { color: #ffffff; }

/* Dashboard */
QLabel[role~="check-mark"] { color: #39a974; font-weight: 700; }
QLabel[role~="check-item"] { color: #596579; }
QProgressBar[role~="progress"] { background: #edf0f4; border: none; border-radius: 3px;
    min-height: 6px; max-height: 6px; }
QProgressBar[role~="progress"]::chunk { border-radius: 3px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #eb4050, stop:1 #f47758); }
QLabel[role~="roadmap-step"] { font-size: 13px; color: #929aaa; }
QLabel[role~="roadmap-step"][role~="done"] { color: #268e60; }

/* About */
QLabel[role~="kicker"] { font-size: 11px; color: #d53a4c; font-weight: 700; }
QLabel[role~="about-title"] { font-size: 30px; color: #202b3c; font-weight: 700; }
QLabel[role~="tag"] { font-size: 13px; color: #ad3544; background: #fff1f2; border: 1px solid #f3d0d5;
    border-radius: 15px; padding: 6px 13px; }
QLabel[role~="feature-icon"] { font-size: 20px; color: #c93648; border-radius: 12px;
    min-width: 42px; max-width: 42px; min-height: 42px; max-height: 42px;
    qproperty-alignment: AlignCenter;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #fff0f2, stop:1 #f8d8dc); }
QLabel[role~="feature-title"] { font-size: 16px; font-weight: 700; color: #202b3c; }
QLabel[role~="feature-text"] { font-size: 13px; color: #687386; }
QPushButton[role~="website"] { background: #f8fafc; border: 1px solid #dce5f0; border-radius: 10px; }
QPushButton[role~="website"]:hover { background: #f1f7ff; border-color: #b9d1ef; }
QLabel[role~="website-host"] { color: #325f99; }
QLabel[role~="website-label"] { color: #325f99; font-weight: 700; }
QLabel[role~="link-error"] { font-size: 12px; color: #b42b3b; }
QLabel[role~="company-icon"] { color: #ffffff; background: #1f3150; border-radius: 13px; font-size: 20px;
    font-weight: 700; min-width: 48px; max-width: 48px; min-height: 48px; max-height: 48px;
    qproperty-alignment: AlignCenter; }
QLabel[role~="company-name"] { font-size: 18px; font-weight: 700; color: #202b3c; }
QFrame[role~="notice"] { background: #fff9eb; border: 1px solid #efd79f; border-radius: 14px; }
QLabel[role~="notice-title"] { color: #8e671e; font-weight: 700; }
QLabel[role~="notice-text"] { color: #7b6a49; }

/* Welcome dialog */
QFrame[role~="welcome-dialog"] { background: #ffffff; border: 1px solid rgba(255, 255, 255, 36);
    border-radius: 18px; }
QLabel[role~="welcome-title"] { font-size: 19px; color: #172033; font-weight: 700; }
QLabel[role~="welcome-subtitle"] { font-size: 13px; color: #758095; }
QPushButton[role~="welcome-close"] { min-width: 36px; max-width: 36px; min-height: 36px; max-height: 36px;
    border-radius: 18px; background: #f0f2f6; color: #475166; font-size: 25px; border: none; padding: 0; }
QPushButton[role~="welcome-close"]:hover { background: #e5e8ee; }
QLabel[role~="welcome-note"] { font-size: 12px; color: #758095; }
QPushButton[role~="welcome-unmute"] { color: #ffffff; font-weight: 600; background: #e43d4d; border: none;
    border-radius: 8px; padding: 9px 14px; }
QPushButton[role~="welcome-unmute"]:disabled { background: #f09aa3; }
QFrame[role~="player-controls"] { background: #090b10; }
QFrame[role~="player-controls"] QPushButton { color: #dfe4ec; background: transparent; border: none;
    font-size: 15px; padding: 4px 8px; }
QFrame[role~="player-controls"] QLabel { color: #dfe4ec; font-size: 12px; }
QFrame[role~="player-controls"] QSlider::groove:horizontal { height: 4px; background: #3a4150;
    border-radius: 2px; }
QFrame[role~="player-controls"] QSlider::sub-page:horizontal { background: #e43d4d; border-radius: 2px; }
QFrame[role~="player-controls"] QSlider::handle:horizontal { width: 12px; height: 12px; margin: -4px 0;
    border-radius: 6px; background: #ffffff; }
)css";

} // namespace

namespace Style {

QStringList fontFamilies()
{
    return {QStringLiteral("Segoe UI"),
            QStringLiteral("Microsoft YaHei"),
            QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("Noto Sans SC"),
            QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("sans-serif")};
}

QString styleSheet()
{
    return QString::fromUtf16(kSheet);
}

void install(QApplication &app)
{
    QFont font = QApplication::font();
    font.setFamilies(fontFamilies());
    font.setPixelSize(14);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    app.setStyleSheet(styleSheet());
}

void setRole(QWidget *widget, const QString &role)
{
    widget->setProperty("role", role);
    const QString first = role.section(u' ', 0, 0);
    for (const Spacing &spaced : kSpacedRoles) {
        if (first == spaced.role) {
            QFont font = widget->font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, spaced.px);
            widget->setFont(font);
        }
    }
    // A style sheet draws no shadows; the raised buttons get theirs from the widget system.
    if (role.split(u' ').contains(u"primary") && !widget->graphicsEffect()) {
        addDropShadow(widget, {0, 6}, 15, QColor::fromRgba(Palette::primaryShadow));
    }
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace Style
