/*
 * Shows one distribution as a card of rows, each with a label, a painted bar and a value text. The
 * card keeps its row widgets between calls: setRows adds what is missing, hides the surplus and
 * refills the rest. A bar gets its tone once, from the card, and afterwards just a new percentage,
 * which makes it repaint itself.
 */
#include "ui/pages/analysis/DistributionCard.h"

#include "ui/pages/analysis/AnalysisSample.h"
#include "ui/pages/common/Formatting.h"
#include "ui/style/Palette.h"
#include "ui/widgets/PageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kTrackHeight = 9;
constexpr qreal kTrackRadius = 6;
constexpr int kLabelWidth = 38;
constexpr int kValueWidth = 90;
constexpr int kRowGap = 10;
constexpr int kRowHeight = 26;

struct ToneColours
{
    QRgb light;
    QRgb dark;
};

ToneColours colours(BarTone tone)
{
    switch (tone) {
    case BarTone::Red:
        return {Palette::distributionRedLight, Palette::distributionRedDark};
    case BarTone::Blue:
        return {Palette::distributionBlueLight, Palette::distributionBlueDark};
    case BarTone::Green:
        return {Palette::distributionGreenLight, Palette::distributionGreenDark};
    }
    // Reached just for a value outside the enum; both colours are then zero, which paints black.
    return {};
}

} // namespace

DistributionBar::DistributionBar(BarTone tone, QWidget *parent)
    : QWidget(parent)
    , m_tone(tone)
{
    setObjectName(QStringLiteral("distribution-bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kTrackHeight);
}

void DistributionBar::setPercent(double percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

QSize DistributionBar::sizeHint() const
{
    return {120, kTrackHeight};
}

void DistributionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track(0, 0, width(), kTrackHeight);
    // Half of the 9 px track is 4.5, less than kTrackRadius, so the radius becomes 4.5 and the
    // ends are half circles.
    const qreal radius = std::min(kTrackRadius, track.height() / 2);
    painter.setBrush(QColor::fromRgb(Palette::rule));
    painter.drawRoundedRect(track, radius, radius);
    // The clamp keeps the fill on its track whatever the percentage: 25 on a 200 px track fills 50
    // px, and 130 fills all 200.
    const qreal length = track.width() * std::clamp(m_percent, 0.0, 100.0) / 100;
    if (length <= 0)
        return;
    const ToneColours c = colours(m_tone);
    QLinearGradient fill(track.topLeft(), track.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(c.light));
    fill.setColorAt(1, QColor::fromRgb(c.dark));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, 0, length, kTrackHeight), radius, radius);
}

DistributionCard::DistributionCard(const QString &caption, const QString &title, BarTone tone,
                                   const QString &suffix, QWidget *parent)
    : QWidget(parent)
    , m_tone(tone)
    , m_suffix(suffix)
{
    QFrame *panel = makePanel(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    m_column = panelLayout(panel);
    m_column->addWidget(makePanelTitle(caption, title));
    m_column->setSpacing(kRowGap);
    // The stretch stays the last item and takes the spare height, so that the rows keep together
    // below the title.
    m_column->addStretch(1);
}

void DistributionCard::setRows(const QList<DistributionRow> &rows)
{
    // Grows the list of row widgets and never shrinks it, so a later, longer distribution can
    // reuse the hidden ones.
    while (m_rows.size() < rows.size()) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("distribution-row"));
        row->setFixedHeight(kRowHeight);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(kRowGap);
        RowView view {makeLabel({}, QStringLiteral("distribution-label")),
                      new DistributionBar(m_tone),
                      makeLabel({}, QStringLiteral("distribution-value"))};
        view.value->setFixedWidth(kValueWidth);
        view.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(view.label);
        line->addWidget(view.bar, 1);
        line->addWidget(view.value);
        // The index before the last one is just above the stretch, so new rows follow the older
        // ones in order.
        m_column->insertWidget(m_column->count() - 1, row);
        m_rows.append(view);
    }
    // Labels take 38 px, or all of them the widest label's width, so that the bars line up.
    int labelWidth = kLabelWidth;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const RowView &view = m_rows[i];
        // The label's parent is the row widget, adopted through its layout, so this shows or hides
        // label, bar and value together.
        view.label->parentWidget()->setVisible(i < rows.size());
        if (i >= rows.size())
            continue;
        view.label->setText(rows[i].label + m_suffix);
        // Hidden rows are skipped above and cannot widen the column. Visible labels of 30, 52 and
        // 41 px give all rows 52.
        labelWidth = std::max(labelWidth, view.label->sizeHint().width());
        view.bar->setPercent(distributionBarPercent(rows[i], rows));
        view.value->setText(valueText(rows[i]));
    }
    for (const RowView &view : std::as_const(m_rows))
        view.label->setFixedWidth(labelWidth);
}

QString DistributionCard::valueText(const DistributionRow &row)
{
    // A count of 12 with a percentage of 34.5 reads "12期 · 34.5%"; the last percent sign has no
    // digit after it and is printed as it stands.
    return QStringLiteral("%1期 · %2%").arg(row.count).arg(decimalText(row.percentage, 1));
}
