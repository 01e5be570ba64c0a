/*
 * Checks which addresses CommonUtils::OpenUrl passes on to the desktop and which it refuses with a
 * warning. init() registers the test object with QDesktopServices for a range of schemes, so an
 * opened address lands in m_opened instead of starting a program, and TraceCapture collects the
 * log lines. Other tests install an opener or a handler for unopened addresses through
 * CommonUtils. Those settings are global, so cleanup() resets them after each row.
 */
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <plugin/Core.h>

#include "TraceCapture.h"
#include "UrlRecorder.h"

class tst_OpenUrl : public QObject {
    Q_OBJECT

public slots:
    // Stands in for the desktop: QDesktopServices hands every address of the schemes below here.
    void recordOpenedUrl(const QUrl& url);

private slots:
    void init();
    void cleanup();

    void defaultOpener_data();
    void defaultOpener();
    void refusedAddressOnOneBoundedLine_data();
    void refusedAddressOnOneBoundedLine();
    void replacedOpener_data();
    void replacedOpener();
    void emptyOpenerRestoresDefault();
    void recorderRestoresDefault();
    void openerMayReplaceItself();
    void unopenedAddressReachesTheHandler();

private:
    // The addresses that reached the desktop since init(), in order.
    QList<QUrl> m_opened;
};

namespace {
// Schemes that must be refused are listed as well: should one be opened by mistake, the test
// records it and fails rather than handing it to a real application.
const char* const interceptedSchemes[]
    = { "http", "https", "HTTP", "file", "ftp", "mailto", "javascript", "data", "custom" };
} // namespace

void tst_OpenUrl::recordOpenedUrl(const QUrl& url)
{
    // QDesktopServices finds this method by name, so it has to be a slot. It is a public one
    // because QtTest takes private slots for tests.
    m_opened.append(url);
}

void tst_OpenUrl::init()
{
    m_opened.clear();
    // The string has to match the name of the slot exactly; it is looked up at run time, so the
    // compiler would not notice a renamed method.
    for (const char* scheme : interceptedSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "recordOpenedUrl");
}

void tst_OpenUrl::cleanup()
{
    // QtTest runs this even after a failed check. The openers set by the tests refer to local
    // variables of functions that have returned by now, so they must be gone before another
    // address is opened.
    CommonUtils::SetUrlOpener({});
    CommonUtils::SetUnopenedUrlHandler({});
    for (const char* scheme : interceptedSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void tst_OpenUrl::defaultOpener_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::newRow("http") << "http://www.example.com" << true;
    QTest::newRow("https with path, query and fragment")
        << "https://shop.example.com/3g/index.html?lang=en&x=1#top" << true;
    // The comparison is made with QUrl(address), which lowers the case of scheme and host itself,
    // so the row does not depend on how the address was written.
    QTest::newRow("upper case scheme and host") << "HTTPS://WWW.EXAMPLE.COM/" << true;
    QTest::newRow("port and user") << "http://guest@example.com:8080/a" << true;
    QTest::newRow("ip address") << "http://192.0.2.10/" << true;
    QTest::newRow("ipv6 address") << "https://[2001:db8::1]/" << true;
    QTest::newRow("percent encoding") << "https://example.com/a%20b" << true;

    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("host only") << "www.example.com" << false;
    QTest::newRow("relative path") << "index.html" << false;
    QTest::newRow("absolute path") << "/etc/passwd" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://ftp.example.com/" << false;
    QTest::newRow("mailto") << "mailto:sales@example.com" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("custom scheme") << "custom://example.com/" << false;
    // The three slashes leave the host empty, and index.html is the path. A web scheme alone is
    // therefore not enough.
    QTest::newRow("scheme without host") << "http:///index.html" << false;
    QTest::newRow("scheme and colon only") << "https:" << false;
    QTest::newRow("opaque http") << "http:www.example.com" << false;
    QTest::newRow("space in host") << "http://www.exa mple.com/" << false;
    // QUrl in its default tolerant mode would repair this space and the stray percent sign of the
    // next row. Both have to be refused, so the check must be stricter than that.
    QTest::newRow("space in path") << "http://www.example.com/a b" << false;
    QTest::newRow("broken percent encoding") << "http://www.example.com/%zz" << false;
    QTest::newRow("leading blank") << " http://www.example.com/" << false;
    QTest::newRow("bad port") << "http://www.example.com:port/" << false;
}

void tst_OpenUrl::defaultOpener()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    TraceCapture trace;
    CommonUtils::OpenUrl(address);

    if (opened) {
        // Comparing the whole list also proves that the address was opened once and not twice.
        QCOMPARE(m_opened, QList<QUrl> { QUrl(address) });
        QVERIFY2(trace.lines().isEmpty(), qPrintable(trace.texts().join('\n')));
        return;
    }
    QVERIFY2(m_opened.isEmpty(), qPrintable(m_opened.value(0).toString()));
    QCOMPARE(trace.lines().size(), 1);
    QCOMPARE(trace.lines().first().type, QtWarningMsg);
    const QString line = trace.lines().first().text;
    // The address can be looked for as it stands because no row of this table contains a character
    // that the warning would escape.
    QVERIFY2(line.contains(QLatin1Char('"') + address + QLatin1Char('"')), qPrintable(line));
}

void tst_OpenUrl::refusedAddressOnOneBoundedLine_data()
{
    QTest::addColumn<QString>("address");
    // What the warning shows after "refused address ".
    QTest::addColumn<QString>("shown");

    // The line feed has to appear as a backslash and an n. Written raw, the rest of the address
    // would look like a log line of its own.
    QTest::newRow("line feed starting a forged line")
        << "javascript:x\nCommonUtils::OpenUrl: opened https://www.example.com/"
        << R"("javascript:x\nCommonUtils::OpenUrl: opened https://www.example.com/")";
    QTest::newRow("carriage return and tab") << "a\rb\tc"
                                             << R"("a\rb\tc")";
    QTest::newRow("quote and backslash") << R"(x" y\)"
                                         << R"("x\" y\\")";
    QTest::newRow("escape sequence") << "\x1b[31mred"
                                     << R"("\u{001b}[31mred")";
    QTest::newRow("line separator and direction override")
        << QString::fromUtf8("a\u2028b\u202Ec") << R"("a\u{2028}b\u{202e}c")";
    // The limit is 200 UTF-16 units, and the dots stand outside the closing quote, so they cannot
    // be mistaken for part of the address. In the next row the emoji takes units 200 and 201; a
    // cut after 200 would split it, so just the 199 letters before it are shown.
    QTest::newRow("1 MB") << QString(1 << 20, QLatin1Char('a'))
                          << QLatin1Char('"') + QString(200, QLatin1Char('a')) + "\"...";
    // The cut leaves no half of a character behind.
    QTest::newRow("pair of surrogates at the cut")
        << QString(199, QLatin1Char('a')) + QString::fromUtf8("\U0001F600") + "tail"
        << QLatin1Char('"') + QString(199, QLatin1Char('a')) + "\"...";
    // Exactly at the limit nothing is left out, so no dots may follow.
    QTest::newRow("200 characters are not cut") << QString(
        200, QLatin1Char('b')) << QLatin1Char('"') + QString(200, QLatin1Char('b')) + '"';
}

void tst_OpenUrl::refusedAddressOnOneBoundedLine()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);

    TraceCapture trace;
    CommonUtils::OpenUrl(address);
    QVERIFY(m_opened.isEmpty());
    // The complete list of texts is compared, which fixes the wording and proves that there was
    // one line, however the address was built.
    QCOMPARE(trace.texts(), QStringList { "CommonUtils::OpenUrl: refused address " + shown });
}

void tst_OpenUrl::replacedOpener_data()
{
    QTest::addColumn<QString>("address");

    // The default opener would refuse the other four addresses, so these rows show that a
    // replacement is called without that check.
    QTest::newRow("web page") << "https://www.example.com/";
    QTest::newRow("empty") << "";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("not an address") << " not an address ";
    // The opener gets the address as it is; only the log line is escaped and cut.
    QTest::newRow("control characters, 1 MB") << "a\n\x1b\"" + QString(1 << 20, QLatin1Char('z'));
}

void tst_OpenUrl::replacedOpener()
{
    QFETCH(QString, address);

    QStringList received;
    // The lambda refers to the local list. It stays installed until cleanup(), which is harmless
    // because no address is opened between the end of this function and that call.
    CommonUtils::SetUrlOpener([&received](const QString& url) { received.append(url); });
    TraceCapture trace;
    CommonUtils::OpenUrl(address);

    QCOMPARE(received, QStringList { address });
    // The replacement takes the place of the default; the address must not go to the desktop as
    // well.
    QVERIFY(m_opened.isEmpty());
    QVERIFY(trace.lines().isEmpty());
}

void tst_OpenUrl::emptyOpenerRestoresDefault()
{
    QStringList received;
    CommonUtils::SetUrlOpener([&received](const QString& url) { received.append(url); });
    // An empty function means the default opener, not an opener that does nothing.
    CommonUtils::SetUrlOpener({});

    TraceCapture trace;
    CommonUtils::OpenUrl(QStringLiteral("https://www.example.com/"));
    // The second address proves that the check of the default opener is back too, not just the
    // opening.
    CommonUtils::OpenUrl(QStringLiteral("file:///etc/passwd"));

    QVERIFY(received.isEmpty());
    QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("https://www.example.com/")) });
    QCOMPARE(trace.lines().size(), 1);
    QVERIFY(trace.texts().first().contains(QStringLiteral("file:///etc/passwd")));
}

void tst_OpenUrl::recorderRestoresDefault()
{
    {
        UrlRecorder recorder;
        CommonUtils::OpenUrl(QStringLiteral("http://a.example.com/"));
        // A null address counts as a call as well, so the recorder must list it instead of
        // dropping it.
        CommonUtils::OpenUrl(QString());
        QCOMPARE(
            recorder.urls(), (QStringList { QStringLiteral("http://a.example.com/"), QString() }));
        QVERIFY(m_opened.isEmpty());
    }
    // The recorder's destructor has run, so this address must reach the desktop again. It is the
    // sole entry in m_opened, since the two before went to the recorder.
    CommonUtils::OpenUrl(QStringLiteral("http://b.example.com/"));
    QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("http://b.example.com/")) });
}

void tst_OpenUrl::openerMayReplaceItself()
{
    QStringList received;
    // The opener replaces itself while it is running and then still uses its captured reference.
    // OpenUrl must therefore keep the called function alive until it returns, or the append would
    // go through a destroyed closure.
    CommonUtils::SetUrlOpener([&received](const QString& url) {
        CommonUtils::SetUrlOpener({});
        received.append(url);
    });

    CommonUtils::OpenUrl(QStringLiteral("http://once.example.com/"));
    CommonUtils::OpenUrl(QStringLiteral("http://twice.example.com/"));

    QCOMPARE(received, QStringList { QStringLiteral("http://once.example.com/") });
    QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("http://twice.example.com/")) });
}

// Without a browser (the offscreen platform has none) a sound address goes to the handler, so the
// host can show it; a refused or an opened one does not.
void tst_OpenUrl::unopenedAddressReachesTheHandler()
{
    QStringList unopened;
    // The handler must be called just for the last of the three addresses below: the first is
    // opened and the second is refused.
    CommonUtils::SetUnopenedUrlHandler([&unopened](const QString& url) { unopened.append(url); });
    CommonUtils::OpenUrl(QStringLiteral("https://www.example.com/opened"));
    // From here on https is no longer intercepted, so QDesktopServices turns to the platform. That
    // cleanup() removes the same scheme again does no harm.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    CommonUtils::OpenUrl(QStringLiteral("file:///etc/passwd"));
    CommonUtils::OpenUrl(QStringLiteral("https://shop.example.net/no-browser"));

    QCOMPARE(m_opened, QList<QUrl> { QUrl(QStringLiteral("https://www.example.com/opened")) });
    QCOMPARE(unopened, QStringList { QStringLiteral("https://shop.example.net/no-browser") });
}

// The moc file is included because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_OpenUrl)
#include "tst_openurl.moc"
