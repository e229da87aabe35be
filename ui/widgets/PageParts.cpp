/*
 * Builds the pieces of a page as ready widget trees: a builder creates a widget, installs a layout
 * on it and fills that with labels from makeLabel, which sets text format and role in one place.
 * Builders that take no parent return a parentless widget, so the caller has to put it into a
 * layout or give it a parent. Panels and toolbars come back with an empty layout, which
 * panelLayout and toolbarLayout hand out for filling.
 */
#include "ui/widgets/PageParts.h"

#include "ui/style/Style.h"
#include "ui/widgets/PanelShadow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kEyebrowBelow = 6;
constexpr int kTitleBelow = 7;
constexpr int kCaptionBelow = 5;
constexpr int kEmptyPaddingV = 80;
constexpr int kLargeEmptyPaddingV = 110;
constexpr int kEmptyPaddingH = 20;
constexpr int kEmptyGap = 10;
constexpr int kToolbarPaddingV = 13;
constexpr int kToolbarPaddingH = 16;
constexpr int kToolbarGap = 15;
constexpr int kCheckIndent = 25;
constexpr int kCheckPaddingV = 8;

} // namespace

QLabel *makeLabel(const QString &text, const QString &role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // QLabel's default format guesses from the text, so a text that happens to look like HTML
    // would be rendered as markup.
    label->setTextFormat(Qt::PlainText);
    Style::setRole(label, role);
    return label;
}

QWidget *makePageHeading(const QString &eyebrow, const QString &title, const QString &subtitle,
                         QWidget *controls)
{
    auto *heading = new QWidget;
    heading->setObjectName(QStringLiteral("page-heading"));
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    auto *text = new QVBoxLayout;
    // The gaps differ from label to label, so they are added one by one and the layout's own
    // spacing is off.
    text->setSpacing(0);
    text->addWidget(makeLabel(eyebrow, QStringLiteral("eyebrow")));
    text->addSpacing(kEyebrowBelow);
    text->addWidget(makeLabel(title, QStringLiteral("page-title")));
    text->addSpacing(kTitleBelow);
    auto *sub = makeLabel(subtitle, QStringLiteral("page-subtitle"));
    sub->setWordWrap(true);
    text->addWidget(sub);
    // Stretch 1 gives the texts all the spare width, while the controls, at stretch 0, keep to the
    // width they ask for.
    row->addLayout(text, 1);
    if (controls) {
        row->addWidget(controls, 0, Qt::AlignVCenter);
    }
    return heading;
}

QFrame *makePanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    setUpPanel(panel);
    return panel;
}

void setUpPanel(QFrame *frame)
{
    Style::setRole(frame, QStringLiteral("panel"));
    // The shadow is a child of the frame and is deleted with it, so no pointer is kept. It follows
    // the frame to a new parent, so a panel may be set up before it is placed.
    new PanelShadow(frame);
    auto *layout = new QVBoxLayout(frame);
    // 1 px border plus the panel's padding.
    const int p = Style::kPanelPadding + 1;
    layout->setContentsMargins(p, p, p, p);
    // Parts of the column bring their own gaps, as makePanelTitle does with its bottom margin.
    layout->setSpacing(0);
}

// The cast relies on the QVBoxLayout that setUpPanel installs, so pass only frames set up there
// whose layout has not been replaced.
QVBoxLayout *panelLayout(QFrame *panel)
{
    return static_cast<QVBoxLayout *>(panel->layout());
}

QWidget *makePanelTitle(const QString &caption, const QString &heading, QWidget *controls)
{
    auto *title = new QWidget;
    title->setObjectName(QStringLiteral("panel-title"));
    auto *row = new QHBoxLayout(title);
    // The gap below the title belongs to the title itself, because the panel's column has no
    // spacing.
    row->setContentsMargins(0, 0, 0, Style::kPanelTitleGap);
    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(makeLabel(caption, QStringLiteral("caption")));
    text->addSpacing(kCaptionBelow);
    text->addWidget(makeLabel(heading, QStringLiteral("heading")));
    row->addLayout(text, 1);
    if (controls) {
        row->addWidget(controls, 0, Qt::AlignTop);
    }
    return title;
}

QFrame *makeToolbar(QWidget *parent)
{
    auto *toolbar = new QFrame(parent);
    Style::setRole(toolbar, QStringLiteral("toolbar"));
    auto *row = new QHBoxLayout(toolbar);
    // 1 px border plus the toolbar's padding.
    row->setContentsMargins(kToolbarPaddingH + 1, kToolbarPaddingV + 1, kToolbarPaddingH + 1,
                            kToolbarPaddingV + 1);
    row->setSpacing(kToolbarGap);
    return toolbar;
}

// As with panelLayout, the cast holds for frames from makeToolbar, whose layout is a QHBoxLayout.
QHBoxLayout *toolbarLayout(QFrame *toolbar)
{
    return static_cast<QHBoxLayout *>(toolbar->layout());
}

QLabel *makeStatusPill(const QString &text, const QString &tone)
{
    // The tone becomes a second word of the role: "ok" gives "status-pill ok".
    auto *pill = makeLabel(text, QStringLiteral("status-pill ") + tone);
    pill->setObjectName(QStringLiteral("status-pill"));
    return pill;
}

QWidget *makeCheckItem(const QString &text)
{
    auto *item = new QWidget;
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, kCheckPaddingV, 0, kCheckPaddingV);
    row->setSpacing(0);
    auto *mark = makeLabel(QStringLiteral("✓"), QStringLiteral("check-mark"));
    // A fixed width lines up the texts of items stacked under each other, and the wrapped lines of
    // a text stay clear of the mark.
    mark->setFixedWidth(kCheckIndent);
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *label = makeLabel(text, QStringLiteral("check-item"));
    label->setObjectName(QStringLiteral("check-item"));
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return item;
}

QFrame *makeEmptyState(const QString &sign, const QString &heading, const QString &text, bool large)
{
    auto *state = new QFrame;
    Style::setRole(state,
                   large ? QStringLiteral("empty-state large") : QStringLiteral("empty-state"));
    auto *column = new QVBoxLayout(state);
    const int v = large ? kLargeEmptyPaddingV : kEmptyPaddingV;
    column->setContentsMargins(kEmptyPaddingH, v, kEmptyPaddingH, v);
    column->setSpacing(kEmptyGap);
    auto *title = makeLabel(heading, QStringLiteral("empty-heading"));
    title->setObjectName(QStringLiteral("empty-heading"));
    QList<QLabel *> labels {makeLabel(sign, QStringLiteral("empty-sign")), title};
    // An empty text gets no label at all, since even an empty one would add another kEmptyGap
    // under the heading.
    if (!text.isEmpty()) {
        labels.append(makeLabel(text, QStringLiteral("empty-text")));
    }
    for (QLabel *label : labels) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    return state;
}
