#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// One plan's line of the dashboard's check, painted as one widget however many winning tickets
// it names: parts in a row that wraps to the width, under a thin rule. Screen readers read it as
// one text, its parts in order.
class PlanCheckLine : public QWidget
{
    Q_OBJECT

public:
    enum class Kind {
        Name, // bold
        Text,
        Muted,
        Best, // bold, in the colour of a hit
        Tag, // a winning ticket: a hit tag
    };
    struct Part
    {
        QString text;
        Kind kind = Kind::Text;
    };

    explicit PlanCheckLine(const QList<Part> &parts, QWidget *parent = nullptr);

    const QList<Part> &parts() const { return m_parts; }
    // The parts joined by spaces.
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont fontOf(Kind kind) const;
    void measure();
    // Calls place(index, x, y) for each part laid out in width; returns the height used.
    template<typename Place>
    int layOut(int width, Place place) const;

    QList<Part> m_parts;
    QList<int> m_widths;
    int m_rowHeight = 0;
};
