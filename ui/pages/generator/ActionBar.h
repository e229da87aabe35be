#pragma once

#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QLabel;
class QPushButton;

// The generator's action bar: the current count and cost and the save button, fixed 20 px above
// the bottom and 38 px from the right edge of the content area (the window's right edge), above
// the page, staying there while the page scrolls and the window is resized. The page owns it;
// once shown it sits on the nearest scroll area's viewport (or the page's window). The outcome of
// a save shows in the bar in the place of the count for a few seconds, where the user pressed,
// whatever the page's scrolling.
class ActionBar : public QFrame
{
    Q_OBJECT

public:
    explicit ActionBar(QWidget *page);
    ~ActionBar() override;

    QLabel *summary() const { return m_summary; }
    // Shows the count and cost, the bar growing to the left as the text does.
    void setSummary(const QString &text);
    QPushButton *saveButton() const { return m_save; }

    // How long an outcome stays: a few seconds unless set otherwise; a running stay starts
    // again with the new time.
    static constexpr std::chrono::milliseconds kOutcomeTime = std::chrono::seconds(4);
    void setOutcomeTime(std::chrono::milliseconds time) { m_outcomeTimer.setInterval(time); }
    std::chrono::milliseconds outcomeTime() const { return m_outcomeTimer.intervalAsDuration(); }
    // Shows text in the bar, in the look of an error or of a success notice.
    void showOutcome(const QString &text, bool failed);
    QLabel *outcome() const { return m_outcome; }

    // How much of the window's height, from its bottom, the bar covers.
    int cover() const;

    // Moves onto the host above the page and follows it; hides with the page.
    void attach();
    void detach();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void hideOutcome();

    QWidget *m_page;
    QPointer<QWidget> m_host;
    QLabel *m_summary;
    QPushButton *m_save;
    QLabel *m_outcome;
    QTimer m_outcomeTimer;
};
