#include "ui/widgets/SegmentedSwitch.h"

#include "ui/style/Palette.h"
#include "ui/style/Shadow.h"
#include "ui/style/Style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

constexpr int kPadding = 4;
constexpr int kGap = 2;
constexpr qreal kOptionRadius = 8;
constexpr QPointF kShadowOffset(0, 2);
constexpr qreal kShadowBlur = 8;

// An option of the strip: a radio button named by its caption that answers the press action as
// well as the toggle, as every other button of the program does.
class OptionAccessible : public QAccessibleWidget
{
public:
    explicit OptionAccessible(QPushButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && option()->accessibleName().isEmpty())
            return option()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    void doAction(const QString &name) override
    {
        if ((name == pressAction() || name == toggleAction()) && option()->isEnabled())
            option()->click();
    }

private:
    QPushButton *option() const { return static_cast<QPushButton *>(object()); }
};

// The strip is the group of its radio buttons.
QAccessibleInterface *switchAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == u"SegmentedSwitch")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == u"QPushButton" && qobject_cast<SegmentedSwitch *>(object->parent()))
        return new OptionAccessible(static_cast<QPushButton *>(object));
    return nullptr;
}

} // namespace

SegmentedSwitch::SegmentedSwitch(const QStringList &options, int current, QWidget *parent)
    : QFrame(parent)
    , m_group(new QButtonGroup(this))
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(switchAccessible);
        return true;
    }();
    Style::setRole(this, QStringLiteral("segmented"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kGap);
    m_group->setExclusive(true);
    for (int i = 0; i < options.size(); ++i) {
        // Made in the strip, so that its accessible interface, made as it is checked, is the
        // strip's.
        auto *option = new QPushButton(options.at(i), this);
        option->setObjectName(QStringLiteral("segment-%1").arg(i));
        option->setCheckable(true);
        // One of a group: screen readers see radio buttons, not check boxes.
        option->setAutoExclusive(true);
        option->setChecked(i == current);
        option->setCursor(Qt::PointingHandCursor);
        m_group->addButton(option, i);
        row->addWidget(option);
    }
    // toggled, not clicked: the accessibility toggle action checks a button without a click.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            update(); // the shadow moves with the choice
            Q_EMIT currentChanged(id);
        }
    });
}

void SegmentedSwitch::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Under the chosen option, which paints itself over it next.
    if (const QAbstractButton *current = m_group->checkedButton()) {
        QPainter painter(this);
        QPainterPath shape;
        // The button's geometry is in this widget's coordinates, which the painter uses too.
        shape.addRoundedRect(QRectF(current->geometry()), kOptionRadius, kOptionRadius);
        paintDropShadow(painter, shape, kShadowOffset, kShadowBlur,
                        QColor::fromRgba(Palette::segmentedShadow));
    }
}

// Gives -1 while no option is checked.
int SegmentedSwitch::currentIndex() const
{
    return m_group->checkedId();
}

QString SegmentedSwitch::currentText() const
{
    const QAbstractButton *checked = m_group->checkedButton();
    return checked ? checked->text() : QString();
}

// An index without an option is ignored. Another option emits currentChanged just as a click does,
// while the current one toggles nothing and stays silent.
void SegmentedSwitch::setCurrentIndex(int index)
{
    if (QAbstractButton *option = m_group->button(index)) {
        option->setChecked(true);
    }
}

// Null for an index without an option. The cast holds because the constructor puts only
// QPushButtons into the group.
QPushButton *SegmentedSwitch::button(int index) const
{
    return static_cast<QPushButton *>(m_group->button(index));
}

int SegmentedSwitch::count() const
{
    return int(m_group->buttons().size());
}
