#pragma once

#include <QAbstractSpinBox>

// A numeric entry field that keeps what the user types: it may be empty or outside the bounds,
// and the generator judges it. Only the step controls (buttons, arrow keys, wheel) stay within
// the bounds, moving to the next whole number.
class NumberEntry : public QAbstractSpinBox
{
    Q_OBJECT

public:
    NumberEntry(double minimum, double maximum, const QString &text, QWidget *parent = nullptr);

    QString value() const;
    void setValue(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

Q_SIGNALS:
    void valueChanged(const QString &text);

protected:
    StepEnabled stepEnabled() const override;
    // Small chevrons on the step buttons, faint where a step is not possible.
    void paintEvent(QPaintEvent *event) override;

private:
    double m_minimum;
    double m_maximum;
};
