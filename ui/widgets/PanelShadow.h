#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

// The soft shadow under a panel. A widget cannot paint outside its own rectangle, so the panel's
// parent paints the shadow, just before the panel is painted over it.
class PanelShadow : public QObject
{
public:
    explicit PanelShadow(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *parent);
    void paintOnParent();
    QRect shadowRect() const; // in the parent's coordinates

    QWidget *m_panel;
    QPointer<QWidget> m_parent;
    QImage m_shadow; // blurred at half size, for panels of m_shadowFor
    QSize m_shadowFor;
};
