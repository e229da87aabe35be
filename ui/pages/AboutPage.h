#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// Opens a web address in the system browser; throws (UserError as a rule) when it cannot.
using UrlOpenerFunction = std::function<void(const QString &url)>;

// The "关于我们" page: what the program is, its functions, the maker's web site and support.
class AboutPage : public QWidget
{
    Q_OBJECT

public:
    // The web site is the build setting; the opener is the shell's URL opener.
    explicit AboutPage(QWidget *parent = nullptr);
    AboutPage(const QString &websiteUrl, UrlOpenerFunction opener, QWidget *parent = nullptr);

    QString linkError() const;

private:
    void openWebsite();
    void setLinkError(const QString &text);

    QString m_websiteUrl;
    UrlOpenerFunction m_opener;
    QLabel *m_linkError = nullptr;
};
