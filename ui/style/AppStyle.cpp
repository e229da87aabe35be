#include "ui/style/AppStyle.h"

#include <QComboBox>
#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QStyledItemDelegate>

namespace {

// The list window a drop-down opens: a popup frame whose parent is the drop-down.
bool isDropDownPopup(const QWidget *widget)
{
    return widget->windowType() == Qt::Popup && qobject_cast<QComboBox *>(widget->parentWidget());
}

QRegion roundedRegion(const QSize &size, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

AppStyle::AppStyle() = default;

void AppStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *choice = qobject_cast<QComboBox *>(widget)) {
        if (!qobject_cast<QStyledItemDelegate *>(choice->itemDelegate()))
            choice->setItemDelegate(new QStyledItemDelegate(choice));
    } else if (isDropDownPopup(widget)) {
        widget->removeEventFilter(this);
        widget->installEventFilter(this);
        widget->setMask(roundedRegion(widget->size(), kPopupRadius));
    }
}

bool AppStyle::eventFilter(QObject *watched, QEvent *event)
{
    // Again when shown: the drop-down sets the popup's mask of its own as it opens.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        auto *popup = static_cast<QWidget *>(watched);
        popup->setMask(roundedRegion(popup->size(), kPopupRadius));
    }
    return QProxyStyle::eventFilter(watched, event);
}
