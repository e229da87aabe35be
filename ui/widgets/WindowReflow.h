#pragma once

#include <QList>

// Column counts that follow the window's width: at or below a rule's width the rule's count
// applies (the narrowest matching rule wins), otherwise the full count.
class WindowReflow
{
public:
    explicit WindowReflow(int columns)
        : m_columns(columns)
    {
    }

    void add(int maxWindowWidth, int columns) { m_rules.append({maxWindowWidth, columns}); }
    int columnsFor(int windowWidth) const;

private:
    struct Rule
    {
        int maxWindowWidth;
        int columns;
    };
    int m_columns;
    QList<Rule> m_rules;
};
