#pragma once

#include "ui/pages/common/PageContext.h"

#include <QWidget>

class QLabel;

// The "关于我们" page: what the program is, its functions, the maker's web site and support.
class AboutPage : public QWidget
{
    Q_OBJECT

public:
    // The web site is the build setting unless given; it opens through the context's URL opener.
    explicit AboutPage(const PageContext &context, QWidget *parent = nullptr);
    AboutPage(const PageContext &context, const QString &websiteUrl, QWidget *parent = nullptr);

    QString linkError() const;

private:
    void openWebsite();
    void setLinkError(const QString &text);

    QString m_websiteUrl;
    std::function<void(const QString &)> m_opener;
    QLabel *m_linkError = nullptr;
};
