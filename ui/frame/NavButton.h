#pragma once

#include <QAbstractButton>

class QVariantAnimation;

// One navigation entry of the sidebar: icon character, label and an optional count badge.
// Hovered and current entries turn white on a lighter navy; the current one also shows a red bar
// inside its left edge. Changes fade over 0.18 s. Only the frame decides which entry is current,
// so the button is not checkable: a click (or the accessibility press action) asks to navigate.
// Screen readers see a check box named by its label, checked when current, with the badge's
// count as its description; its press and toggle actions both open the page.
class NavButton : public QAbstractButton
{
    Q_OBJECT

public:
    NavButton(const QString &id, const QString &icon, const QString &label,
              QWidget *parent = nullptr);

    const QString &id() const { return m_id; }
    const QString &icon() const { return m_icon; }
    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);
    // The badge text; empty when no badge is shown.
    QString badgeText() const;
    void setBadgeCount(int count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void animateTo(bool highlighted);

    QString m_id;
    QString m_icon;
    int m_badgeCount = 0;
    bool m_current = false;
    bool m_keyboardFocus = false; // reached with Tab or the arrow keys
    qreal m_highlight = 0; // 0 plain, 1 hovered or current
    QVariantAnimation *m_fade;
};
