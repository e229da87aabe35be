/*
 * Builds the heading and the two number pickers shared by the generator's modes, so that their
 * spacing and row lengths agree.
 */
#include "ui/pages/generator/PickerSection.h"

#include "core/rules/Draw.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/style/Style.h"
#include "ui/widgets/PageParts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kHeadingAbove = 19;
constexpr int kHeadingBelow = 10;
constexpr int kFrontColumns = 10;
constexpr int kFrontColumnsNarrow = 9;
constexpr int kBackColumns = 12;

} // namespace

void addPickerHeading(QVBoxLayout *column, const QString &text)
{
    column->addSpacing(kHeadingAbove);
    column->addWidget(makeLabel(text, QStringLiteral("picker-heading")));
    column->addSpacing(kHeadingBelow);
}

NumberPicker *makeFrontPicker()
{
    // Made without a parent; the layout the caller adds it to gives it one once that layout
    // belongs to a widget.
    auto *picker = new NumberPicker(BallArea::Front, kFrontMax, kFrontColumns);
    picker->addReflow(Style::kReflowWide, kFrontColumnsNarrow);
    return picker;
}

NumberPicker *makeBackPicker()
{
    return new NumberPicker(BallArea::Back, kBackMax, kBackColumns);
}
