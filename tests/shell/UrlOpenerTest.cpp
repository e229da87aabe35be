/*
 * Checks which addresses openUrl passes on to the desktop, without launching a real browser. The
 * fixture registers one recorder as the QDesktopServices handler of six schemes, so an accepted
 * address ends up in its list, while a refused one must throw and leave the list empty.
 */
#include "shell/UrlOpener.h"
#include "tests/support/QtTestPrinting.h"

#include <QDesktopServices>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// Stands in for the system browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

class UrlOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // file and ftp are caught too, so a wrongly accepted address is recorded instead of
        // launching something.
        for (const char *scheme : {"http", "https", "mailto", "tel", "file", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
    }

    void TearDown() override
    {
        // Handlers are process-wide and point at m_recorder, which dies with the fixture.
        for (const char *scheme : {"http", "https", "mailto", "tel", "file", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    UrlRecorder m_recorder;
};

} // namespace

TEST_F(UrlOpenerTest, OpensWebMailAndPhoneAddresses)
{
    const QStringList urls {
        QStringLiteral("https://www.example.com/about?x=1"), QStringLiteral("http://example.com"),
        QStringLiteral("mailto:someone@example.com"), QStringLiteral("tel:+861012345678"),
        QStringLiteral("HTTPS://example.com")};
    for (const QString &url : urls)
        EXPECT_NO_THROW(openUrl(url)) << url.toStdString();
    // Must stop the test on a mismatch, since first() needs a non-empty list.
    ASSERT_EQ(m_recorder.opened.size(), urls.size());
    EXPECT_EQ(m_recorder.opened.first(), QUrl(QStringLiteral("https://www.example.com/about?x=1")));
}

TEST_F(UrlOpenerTest, RefusesEverythingElseBeforeOpening)
{
    for (const char *url : {"file:///etc/passwd", "ftp://example.com/x", "javascript:alert(1)",
                            "example.com", "", "https://exa mple.com"}) {
        EXPECT_EQ(thrownMessage([&] { openUrl(QString::fromLatin1(url)); }),
                  QStringLiteral("不允许打开此地址：") + QString::fromLatin1(url));
    }
    EXPECT_TRUE(m_recorder.opened.isEmpty());
}

#include "UrlOpenerTest.moc"
