/*
 * Builds a column of a brand block, one button per navigation item and a footer, and turns input
 * on the buttons into signals and focus moves. A click only emits navigate(); the highlight moves
 * when the owner calls setCurrent(). Arrow keys are caught by an event filter on the buttons and
 * move the focus without opening a page. Ids serve as indexes into m_buttons, so the items passed
 * in must stand in the order of the PageId values.
 */
#include "ui/frame/Sidebar.h"

#include "ui/frame/NavButton.h"
#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Style.h"
#include "ui/widgets/LogoTile.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPaddingV = 26;
constexpr int kPaddingH = 18;
constexpr int kLogoSide = 50;
constexpr int kLogoRadius = 14;
constexpr int kBrandGap = 12;
// Added to the sidebar's own side padding, so the brand's content starts 18 + 6 = 24 px from the
// edge.
constexpr int kBrandPaddingH = 6;
constexpr int kBrandPaddingBottom = 26;
// Comes on top of the brand's bottom padding: 26 + 24 = 50 px of spacing lie between the brand's
// content and the first entry.
constexpr int kNavTop = 24;
constexpr int kNavGap = 7;
constexpr int kBadgePadding = 12;
constexpr int kBadgeGap = 10;
constexpr int kBadgeLineGap = 3;

// Returned without a parent; the sidebar's layout adopts it when it is added, and the same goes
// for the footer.
QWidget *brandBlock()
{
    auto *brand = new QFrame;
    Style::setRole(brand, QStringLiteral("brand"));
    auto *row = new QHBoxLayout(brand);
    row->setContentsMargins(kBrandPaddingH, 0, kBrandPaddingH, kBrandPaddingBottom);
    row->setSpacing(kBrandGap);
    auto *logo = new LogoTile(kLogoSide, kLogoRadius, QStringLiteral("青岚 LOGO"));
    addDropShadow(logo, {0, 8}, 22, QColor::fromRgba(Palette::brandTileShadow));
    row->addWidget(logo);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    // This stretch and the one below the two lines keep them vertically centred beside the logo.
    text->addStretch(1);
    text->addWidget(makeLabel(QStringLiteral("青岚大乐透助手"), QStringLiteral("brand-title")));
    text->addWidget(makeLabel(QStringLiteral("QINGLAN"), QStringLiteral("brand-subtitle")));
    text->addStretch(1);
    row->addLayout(text, 1);
    return brand;
}

QWidget *footer()
{
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("sidebar-footer"));
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *badge = new QFrame;
    Style::setRole(badge, QStringLiteral("local-badge"));
    auto *row = new QHBoxLayout(badge);
    row->setContentsMargins(kBadgePadding, kBadgePadding, kBadgePadding, kBadgePadding);
    row->setSpacing(kBadgeGap);
    // Aligned to the top so that the dot stands by the first line rather than midway between the
    // two.
    row->addWidget(makeLabel(QStringLiteral("●"), QStringLiteral("local-dot")), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(kBadgeLineGap);
    lines->addWidget(makeLabel(QStringLiteral("本地运行"), QStringLiteral("local-title")));
    lines->addWidget(makeLabel(QStringLiteral("数据不会上传"), QStringLiteral("local-note")));
    row->addLayout(lines, 1);
    column->addWidget(badge);

    auto *notice = makeLabel(QStringLiteral("仅供数据研究与娱乐参考\n请理性购彩 · 18岁以下禁购"),
                             QStringLiteral("footer-notice"));
    notice->setContentsMargins(4, 8, 4, 0);
    column->addWidget(notice);
    return footer;
}

} // namespace

Sidebar::Sidebar(const QList<NavigationItem> &items, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("sidebar"));
    Style::setRole(this, QStringLiteral("sidebar"));
    setFixedWidth(Style::kSidebarWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPaddingH, kPaddingV, kPaddingH, kPaddingV);
    column->setSpacing(0);
    column->addWidget(brandBlock());
    column->addSpacing(kNavTop);

    auto *nav = new QVBoxLayout;
    nav->setSpacing(kNavGap);
    for (const NavigationItem &item : items) {
        auto *button = new NavButton(item.name, item.icon, item.label);
        button->installEventFilter(this);
        // The id is copied into the lambda, since item is a reference and must not be relied on
        // once the loop has ended.
        connect(button, &NavButton::clicked, this, [this, id = item.id] { Q_EMIT navigate(id); });
        // The position in this list is what setCurrent(), button() and the arrow keys count by.
        m_buttons.append(button);
        nav->addWidget(button);
    }
    column->addLayout(nav);
    // Takes up the spare height, which pushes the footer to the bottom.
    column->addStretch(1);
    column->addWidget(footer());
}

void Sidebar::setCurrent(PageId id)
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        // Each button is told its state, so the former current entry is cleared in the same pass.
        m_buttons.at(i)->setCurrent(i == int(id));
    }
}

void Sidebar::setPlanCount(int count)
{
    button(PageId::Plans)->setBadgeCount(count);
}

NavButton *Sidebar::button(PageId id) const
{
    // The list given to the constructor must reach this id's position; at() checks that by
    // assertion in debug builds only.
    return m_buttons.at(int(id));
}

bool Sidebar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return QFrame::eventFilter(watched, event);
    }
    // The sidebar installs itself as a filter on its navigation buttons alone, so the cast holds
    // and the index is found.
    const int index = int(m_buttons.indexOf(static_cast<NavButton *>(watched)));
    const int key = static_cast<QKeyEvent *>(event)->key();
    int next = index;
    if (key == Qt::Key_Down || key == Qt::Key_Right) {
        next = int((index + 1) % m_buttons.size());
    } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
        // The size is added first so that the remainder cannot be negative: with eight entries, Up
        // on the first gives (0 + 8 - 1) % 8 = 7, the last one.
        next = int((index + m_buttons.size() - 1) % m_buttons.size());
    } else {
        return QFrame::eventFilter(watched, event);
    }
    // The Tab reason tells the button that it was reached by keyboard.
    m_buttons.at(next)->setFocus(Qt::TabFocusReason);
    // Consumed, because QAbstractButton moves the focus on arrow keys itself and would do so a
    // second time.
    return true;
}
