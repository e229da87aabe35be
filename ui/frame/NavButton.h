#pragma once

#include <QAbstractButton>

class QVariantAnimation;

// One navigation entry of the sidebar: icon character, label and an optional count badge.
// Hovered and current entries turn white on a lighter navy; the current one also shows a red bar
// inside its left edge. Changes fade over 0.18 s.
class NavButton : public QAbstractButton
{
    Q_OBJECT

public:
    NavButton(const QString &id, const QString &icon, const QString &label,
              QWidget *parent = nullptr);

    const QString &id() const { return m_id; }
    const QString &icon() const { return m_icon; }
    // The badge text; empty when no badge is shown.
    QString badgeText() const;
    void setBadgeCount(int count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void animateTo(bool highlighted);

    QString m_id;
    QString m_icon;
    int m_badgeCount = 0;
    qreal m_highlight = 0; // 0 plain, 1 hovered or current
    QVariantAnimation *m_fade;
};
