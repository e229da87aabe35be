#pragma once

#include <QWidget>

// The content area's background: the page gradient, with the sidebar's shadow falling on it.
// It holds one widget at a time (a page or a start-up screen), at most the page width, centred.
class PageCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PageCanvas(QWidget *parent = nullptr);

    // Puts content in place of the previous one, which is deleted.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centre();

    QWidget *m_content = nullptr;
};
