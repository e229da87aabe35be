/*
 * Supplies the accessible interface for combo boxes through a factory registered with Qt. The
 * interface reads its state from the live combo box on each call and stores none itself. The
 * current choice serves as value and text, while the popup list and, when editable, the line edit
 * appear as children. The child methods share one numbering, so a change to it must be made in all
 * of them.
 */
#include "ui/widgets/DropDownAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The choice is also its read-only text, which is how Linux screen readers, once the name is the
// label, still read the value (as they read a number field's).
class DropDownAccessible
    : public QAccessibleWidget
    , public QAccessibleTextInterface
{
public:
    explicit DropDownAccessible(QComboBox *comboBox)
        : QAccessibleWidget(comboBox, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // An editable box does not offer this text interface; its text is reached through the line
        // edit, child 1.
        if (type == QAccessible::TextInterface && !comboBox()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return choice();
        const QString text = QAccessibleWidget::text(t);
        // The choice stands in as the name only when the base class finds none, so an unlabelled
        // box is not left nameless.
        return t == QAccessible::Name && text.isEmpty() ? comboBox()->currentText() : text;
    }

    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive: offsets 1 to 3 of "front" give "ro".
        return choice().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(choice().size()); }
    // The text has no caret or selection, so the position stays 0 and requests to change either
    // are ignored.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Index 0 is the list and index 1 the line edit, which counts only while the box is editable.
    int childCount() const override { return comboBox()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(comboBox()->view());
        if (index == 1 && comboBox()->isEditable())
            return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == comboBox()->view())
            return 0;
        if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
            return 1;
        return -1;
    }

    // An editable drop-down hands its focus to its line edit.
    QAccessibleInterface *focusChild() const override
    {
        return comboBox()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        // Both actions toggle: a second press closes the list that the first one opened.
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The cast holds because the factory builds this interface only when asked for the class name
    // QComboBox.
    QComboBox *comboBox() const { return static_cast<QComboBox *>(object()); }
    QString choice() const
    {
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text()
                                        : comboBox()->currentText();
    }
};

QAccessibleInterface *dropDownAccessible(const QString &className, QObject *object)
{
    // Qt asks for an object's base class names too, so subclasses of QComboBox can also arrive
    // here. Returning null leaves the object to other factories.
    if (className == u"QComboBox" && object && object->isWidgetType())
        return new DropDownAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void installDropDownAccessibility()
{
    // A function-local static runs its initialiser once, which keeps repeated calls from
    // registering the factory again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(dropDownAccessible);
        return true;
    }();
}
