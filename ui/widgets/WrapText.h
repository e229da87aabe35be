#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// A row of short texts that wraps to the width, items never broken, each in one of a few looks
// (the colours of a plan's meta line, and the tag of a winning ticket): the plan lines of the
// plans page's draw check and of the dashboard's check. One painted widget however many items it
// holds (a plan can win with every one of its thousands of tickets); screen readers read it as
// one text, its items in order.
class WrapText : public QWidget
{
    Q_OBJECT

public:
    enum class Look {
        Text,
        Strong, // bold
        Muted,
        Hit, // bold, in the colour of a hit
        Tag, // a hit tag
    };
    struct Item
    {
        QString text;
        Look look = Look::Text;
    };

    explicit WrapText(int gap, QWidget *parent = nullptr);

    void setItems(const QList<Item> &items);
    const QList<Item> &items() const { return m_items; }
    // The items joined by spaces.
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont fontOf(Look look) const;
    void measure();
    // Calls place(index, x, y) for each item laid out in width; returns the height used.
    template<typename Place>
    int layOut(int width, Place place) const;

    int m_gap;
    QList<Item> m_items;
    QList<int> m_widths;
    int m_lineHeight = 0;
};
