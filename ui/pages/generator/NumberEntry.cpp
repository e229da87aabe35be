/*
 * A spin box whose value is the text of its line edit, with no separate number kept. Typing and
 * stepping both change that text, and its textChanged signal is passed on as valueChanged. Bounds
 * apply to stepping alone; validate() looks only at whether the text is, or could become, a
 * number.
 */
#include "ui/pages/generator/NumberEntry.h"

#include "core/plans/ConditionEntries.h"

#include "ui/style/Palette.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

NumberEntry::NumberEntry(double minimum, double maximum, const QString &text, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    // Set before the connection below, so the initial text emits no valueChanged.
    lineEdit()->setText(text);
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberEntry::valueChanged);
}

QString NumberEntry::value() const
{
    return lineEdit()->text();
}

void NumberEntry::setValue(const QString &text)
{
    lineEdit()->setText(text);
}

void NumberEntry::stepBy(int steps)
{
    // From an empty field stepping starts at 0; a fraction steps to the next whole number.
    const double current = entryNumber(value()).value_or(0);
    // From 2.5 one step up gives 2 + 1 = 3 and one step down gives 3 - 1 = 2. The clamp then
    // brings a typed value back in range: with a maximum of 35, one step down from 50 goes to 49
    // and ends at 35.
    const double stepped = steps > 0 ? std::floor(current) + steps : std::ceil(current) + steps;
    setValue(QString::number(std::clamp(stepped, m_minimum, m_maximum)));
}

QAbstractSpinBox::StepEnabled NumberEntry::stepEnabled() const
{
    // Text that gives no number allows both directions, as stepBy() then starts at 0. A value
    // above the maximum can only step down, one below the minimum only up.
    const std::optional<double> current = entryNumber(value());
    StepEnabled enabled = StepNone;
    if (!current || *current < m_maximum)
        enabled |= StepUpEnabled;
    if (!current || *current > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void NumberEntry::paintEvent(QPaintEvent *event)
{
    // The base class paints the field and its buttons first; the chevrons go on top.
    QAbstractSpinBox::paintEvent(event);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const StepEnabled enabled = stepEnabled();
    for (const auto &[control, up] :
         {std::pair {QStyle::SC_SpinBoxUp, true}, std::pair {QStyle::SC_SpinBoxDown, false}}) {
        // Asking the style for the button areas keeps the chevrons centred whatever size it gives
        // them.
        const QRectF box = style()->subControlRect(QStyle::CC_SpinBox, &option, control, this);
        const bool on = isEnabled() && (enabled & (up ? StepUpEnabled : StepDownEnabled));
        painter.setPen(QPen(QColor::fromRgba(on ? Palette::fieldHint : Palette::entryArrowOff), 1.5,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = box.center();
        // y grows downwards. For the up arrow around y = 10 the ends lie at 11.5 and the tip at
        // 8.5; the negative dy turns it over.
        const qreal dy = up ? 1.5 : -1.5;
        painter.drawPolyline(
            QPolygonF {{c.x() - 3.5, c.y() + dy}, {c.x(), c.y() - dy}, {c.x() + 3.5, c.y() + dy}});
    }
}

QValidator::State NumberEntry::validate(QString &input, int &) const
{
    // Empty text is acceptable because a field may be left blank.
    if (input.trimmed().isEmpty() || entryNumber(input))
        return QValidator::Acceptable;
    // What can still become a number: a sign, digits, a point, an exponent being typed.
    static const QRegularExpression partial(
        QStringLiteral("^\\s*-?[0-9]*\\.?[0-9]*(?:[eE][-+]?[0-9]*)?\\s*$"));
    // "-" or "1e" may stay while typing goes on, whereas Invalid makes the spin box refuse the
    // keystroke.
    return partial.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}
