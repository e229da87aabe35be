#pragma once

#include <QFrame>
#include <QStringList>

class QButtonGroup;
class QPushButton;

// The "segmented" switch: a row of options of which exactly one is chosen (view, area, mode).
// Each option is a checkable button named by its caption, one of an exclusive group, so screen
// readers see a radio button and its state, and its toggle action chooses it, as a click does.
// The strip is named by what it chooses (setAccessibleName). The strip paints the chosen option's
// soft shadow, which its style sheet cannot.
class SegmentedSwitch : public QFrame
{
    Q_OBJECT

public:
    explicit SegmentedSwitch(const QStringList &options, int current = 0,
                             QWidget *parent = nullptr);

    int currentIndex() const;
    QString currentText() const;
    void setCurrentIndex(int index);
    QPushButton *button(int index) const;
    int count() const;

Q_SIGNALS:
    // The user (or setCurrentIndex) chose another option.
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QButtonGroup *m_group;
};
