#pragma once

#include <QColor>
#include <QFrame>

// A rounded box with a 1 px border of which one side is a wider accent edge, painted as a browser
// draws such a border: the edge follows the rounded corners and narrows into the neighbouring
// sides, meeting them on the line from each outer corner through the inner one. Style sheets
// only draw the edge as a bar bent round the corners. The sheet sets the colours
// (qproperty-fillColor, qproperty-lineColor, qproperty-edgeColor) and no background or border.
class EdgedFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor MEMBER m_fill)
    Q_PROPERTY(QColor lineColor MEMBER m_line)
    Q_PROPERTY(QColor edgeColor MEMBER m_edge)

public:
    // edge is Qt::TopEdge or Qt::LeftEdge.
    EdgedFrame(Qt::Edge edge, int edgeWidth, int radius, QWidget *parent = nullptr);

    // The border's widths, for the layout's margins.
    QMargins borderWidths() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Edge m_side;
    int m_edgeWidth;
    int m_radius;
    QColor m_fill;
    QColor m_line;
    QColor m_edge;
};
