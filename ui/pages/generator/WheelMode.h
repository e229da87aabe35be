#pragma once

#include "core/plans/WheelReview.h"
#include "core/wheels/Wheel.h"
#include "ui/pages/generator/GeneratorMode.h"

#include <optional>

class NumberPicker;
class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class SegmentedSwitch;
class WheelFigures;
class WheelResult;

// Wheel mode ("旋转矩阵"): the chosen numbers and the guarantee with the live figures on the
// left, the proven wheel and its check over the stored draws on the right (stacked at 1250 px or
// less). Its bet count is that of the wheel of what is chosen now; a change of choice drops the
// wheel made before.
class WheelMode : public GeneratorMode
{
    Q_OBJECT

public:
    explicit WheelMode(QWidget *parent = nullptr);

    qint64 betCount() const override { return m_betCount; }
    // Refused until a wheel of the current choice has been generated.
    Plan plan(const QDateTime &now) const override;

    // What is chosen now, the numbers ascending.
    const WheelRequest &request() const { return m_request; }
    const std::optional<Wheel> &wheel() const { return m_wheel; }
    // Takes a wheel generated off the interface thread; false (and dropped) when the choice has
    // changed since it was asked for.
    bool showWheel(const Wheel &wheel);
    void showReview(const WheelReview &review);

    QPushButton *generateButton() const { return m_generate; }
    QPushButton *reviewButton() const;
    SegmentedSwitch *frontGuarantee() const { return m_frontGuarantee; }
    SegmentedSwitch *backGuarantee() const { return m_backGuarantee; }
    WheelFigures *figures() const { return m_figures; }
    WheelResult *result() const { return m_result; }

Q_SIGNALS:
    // "生成旋转矩阵" or "历史验证" was pressed; the page runs them off the interface thread.
    void generateRequested();
    void reviewRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QFrame *choicePanel();
    QWidget *guaranteeChoice(const QString &caption, SegmentedSwitch *choice);
    void refresh();

    WheelRequest m_request;
    qint64 m_betCount = 0;
    std::optional<Wheel> m_wheel;

    QBoxLayout *m_columns = nullptr;
    QLabel *m_heading = nullptr;
    NumberPicker *m_frontPicker = nullptr;
    NumberPicker *m_backPicker = nullptr;
    SegmentedSwitch *m_frontGuarantee;
    SegmentedSwitch *m_backGuarantee;
    WheelFigures *m_figures;
    QPushButton *m_generate;
    WheelResult *m_result;
};
