/*
 * Tests the update check from the release list up to the library's exported function. A fresh
 * loopback HTTP server stands ready for each test: the test tells it what to answer, starts an
 * UpdateCheck or UpdateCheckDialog on its address and lets the event loop run until the outcome is
 * known. ReleaseFeed and UpdateSource are also tested alone, without a request. The result of a
 * check arrives through the finished() signal, after start() has returned, and the helper
 * finishedOnce() depends on that order.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <plugin/Core.h>

#include "CustomizationFile.h"
#include "LoopbackHttpServer.h"
#include "PluginLibraryDir.h"
#include "ReleaseFeed.h"
#include "UpdateCheck.h"
#include "UpdateCheckDialog.h"
#include "UpdateSource.h"

// Test data columns are kept as QVariant, which needs these enums to be known as meta types.
Q_DECLARE_METATYPE(UpdateCheck::Outcome)
Q_DECLARE_METATYPE(LoopbackHttpServer::Framing)

namespace {

QByteArray releases(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<releases>\n" + items + "</releases>\n";
}

// Both arguments are pasted in unescaped, so a caller writes "&amp;" or "&lt;" itself where the
// XML needs it. The date is the same for each item, so it can't help to find the newest release.
QByteArray release(const QByteArray& version, const QByteArray& url = QByteArray())
{
    QByteArray item = "  <release version=\"" + version + "\" date=\"2027-01-04\">";
    if (!url.isEmpty())
        item += "<url>" + url + "</url>";
    return item + "</release>\n";
}

// A list larger than a list of releases may be, and valid all the same.
QByteArray oversizedReleases()
{
    // The release comes first and is a good one: if the size limit were ignored, the list would
    // give version 9.0 instead of an error. Each round adds 1012 bytes until the items alone
    // exceed the limit.
    QByteArray items = release("9.0");
    while (items.size() <= ReleaseFeed::MaximumSize)
        items += "  <!-- " + QByteArray(1000, 'x') + " -->\n";
    return releases(items);
}

// Waits for the check's one finished(), and a moment longer for a second one that must not come.
bool finishedOnce(UpdateCheck& check, int within)
{
    // The spy is attached after the caller has called start(), so a finished() sent from inside
    // start() would be missed and the wait would time out.
    QSignalSpy spy(&check, &UpdateCheck::finished);
    if (!spy.wait(within))
        return false;
    // Keeps the event loop running, so that a second signal already on its way is delivered and
    // counted.
    QTest::qWait(20);
    return spy.count() == 1 && check.isFinished();
}

} // namespace

class tst_LiveUpdateVersion : public QObject {
    Q_OBJECT

private slots:
    void init();
    void feed_data();
    void feed();
    void check_data();
    void check();
    void unreachable();
    void redirects_data();
    void redirects();
    void sourceFromCustomization_data();
    void sourceFromCustomization();
    void texts_data();
    void texts();
    void dialogOpensAddressOnClick();
    void cancelStopsTheCheck();
    void entryPoint_data();
    void entryPoint();

private:
    // Replaced by init() before each test function and each data row, so the answer set up and the
    // requests counted for one row don't reach the next.
    std::unique_ptr<LoopbackHttpServer> m_server;
};

void tst_LiveUpdateVersion::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
}

void tst_LiveUpdateVersion::feed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("latest"); // empty when the list is refused
    QTest::addColumn<QString>("address");

    QTest::newRow("one release") << releases(release("1.2.0", "https://example.com/1.2")) << "1.2.0"
                                 << "https://example.com/1.2";
    // 1.10 is newer than 1.9 because the parts compare as numbers. It stands in the middle, so
    // taking the first or the last entry would fail.
    QTest::newRow("newest wherever it stands")
        << releases(release("1.9") + release("1.10", "https://example.com/new") + release("1.2"))
        << "1.10"
        << "https://example.com/new";
    // The list may sit inside another element. The homepage address belongs to the component, not
    // to a release, so the address stays empty.
    QTest::newRow("inside a component")
        << QByteArray("<component><id>x</id><url type=\"homepage\">https://a.example/</url>"
                      "<releases><release version=\"2.0\"/></releases></component>")
        << "2.0"
        << "";
    // The blanks around the address are cut off.
    QTest::newRow("details url of AppStream 1.0") << releases(
        "<release version=\"3.1\"><url type=\"details\"> http://example.org/3.1 "
        "</url></release>") << "3.1"
                                                  << "http://example.org/3.1";
    // 5.0 is the higher number, but its type rules it out, so 4.0 wins. In the next row the
    // version text itself, 2.0~rc1, does the same.
    QTest::newRow("development release passed over")
        << releases("<release version=\"5.0\" type=\"development\"/>" + release("4.0")) << "4.0"
        << "";
    QTest::newRow("pre-release version passed over")
        << releases(release("2.0~rc1") + release("1.5")) << "1.5"
        << "";
    // Only the address is dropped here and in the next row; the release still counts, so the user
    // hears of the new version without a link.
    QTest::newRow("address other than the web dropped")
        << releases(release("1.3", "file:///etc/passwd")) << "1.3"
        << "";
    // The XML reader turns the entities into "<b>", so the address is judged by its decoded text.
    QTest::newRow("address with markup dropped")
        << releases(release("1.4", "https://example.com/&lt;b&gt;x")) << "1.4"
        << "";

    // From here on the list as a whole is refused: no version, no address, but an error text.
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
    // Well-formed XML is not enough. A web page served in place of the list must not pass as a
    // list without news.
    QTest::newRow("no releases element") << QByteArray("<html><body>Moved</body></html>") << ""
                                         << "";
    QTest::newRow("no stable version") << releases(release("beta")) << ""
                                       << "";
    QTest::newRow("empty list") << releases("") << ""
                                << "";
    QTest::newRow("unclosed") << QByteArray("<releases><release version=\"9.0\">") << ""
                              << "";
    // An error anywhere refuses everything, so the 9.0 read before it must not be reported.
    QTest::newRow("bad XML after a good release")
        << QByteArray("<releases><release version=\"9.0\"/><<</releases>") << ""
        << "";
    // Refused for the declaration alone: the entity is never used, and the rest would give version
    // 1.0.
    QTest::newRow("document type declaration") << QByteArray(
        "<!DOCTYPE releases [<!ENTITY a \"aaaa\">]><releases><release "
        "version=\"1.0\"/></releases>") << ""
                                               << "";
    QTest::newRow("oversized") << oversizedReleases() << ""
                               << "";
}

void tst_LiveUpdateVersion::feed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, latest);
    QFETCH(QString, address);

    const ReleaseFeed feed = ReleaseFeed::parse(content);
    // An empty "latest" stands for a refused list, so one column gives the expected validity, and
    // the error text must be there exactly when the list is invalid.
    QCOMPARE(feed.isValid(), !latest.isEmpty());
    QCOMPARE(feed.latestVersion().toString(), latest);
    QCOMPARE(feed.latestAddress().toString(QUrl::FullyEncoded), address);
    QCOMPARE(feed.errorString().isEmpty(), feed.isValid());
}

void tst_LiveUpdateVersion::check_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<LoopbackHttpServer::Framing>("framing");
    QTest::addColumn<UpdateCheck::Outcome>("outcome");
    QTest::addColumn<QString>("detailsSay");

    using O = UpdateCheck::Outcome;
    using F = LoopbackHttpServer::Framing;
    // The older release has no address and the newer one has, which the last comparison in check()
    // relies on.
    const QByteArray list
        = releases(release("1.0.0") + release("1.2.0", "https://example.com/1.2"));
    QTest::newRow("newer") << "1.1.0" << 200 << list << F::Announced << O::NewerAvailable
                           << "1.1.0";
    // As text "1.10" sorts before "1.9"; as numbers 10 is more than 9.
    QTest::newRow("numeric, not text order")
        << "1.9" << 200 << releases(release("1.10")) << F::Announced << O::NewerAvailable << "1.9";
    QTest::newRow("same") << "1.2.0" << 200 << list << F::Announced << O::UpToDate << "1.2.0";
    // A missing part counts as zero, so 1.2 and 1.2.0 are the same version.
    QTest::newRow("same, running shorter")
        << "1.2" << 200 << list << F::Announced << O::UpToDate << "1.2.0";
    // A program newer than the list is up to date, not an error.
    QTest::newRow("older release than running")
        << "2.0.0" << 200 << list << F::Announced << O::UpToDate << "2.0.0";
    QTest::newRow("without Content-Length")
        << "1.0.0" << 200 << list << F::Unannounced << O::NewerAvailable << "1.0.0";
    // The list is fine, but there is nothing to compare it with, so the details quote the running
    // version.
    QTest::newRow("running version garbled")
        << "dev" << 200 << list << F::Announced << O::CannotCheck << "\"dev\"";
    // The HTTP status decides before the body does: the message must name 404, not complain about
    // the list.
    QTest::newRow("not found") << "1.0.0" << 404 << QByteArray("<releases/>") << F::Announced
                               << O::CannotCheck << "HTTP 404";
    QTest::newRow("server error") << "1.0.0" << 500 << QByteArray() << F::Announced
                                  << O::CannotCheck << "HTTP 500";
    QTest::newRow("bad XML") << "1.0.0" << 200 << QByteArray("<releases><release") << F::Announced
                             << O::CannotCheck << "cannot be read";
    // With the length announced, the size can be known from the header; in the next row it shows
    // only as the bytes arrive. Both must end with the same message.
    QTest::newRow("oversized, announced") << "1.0.0" << 200 << oversizedReleases() << F::Announced
                                          << O::CannotCheck << "far more than";
    QTest::newRow("oversized, unannounced") << "1.0.0" << 200 << oversizedReleases()
                                            << F::Unannounced << O::CannotCheck << "far more than";
    // Ends through the timeout that check() sets, as the server never answers.
    QTest::newRow("slow server") << "1.0.0" << 200 << list << F::Silent << O::CannotCheck
                                 << "did not answer in time";
}

void tst_LiveUpdateVersion::check()
{
    QFETCH(QString, running);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(LoopbackHttpServer::Framing, framing);
    QFETCH(UpdateCheck::Outcome, outcome);
    QFETCH(QString, detailsSay);

    m_server->answer(status, body, framing);
    UpdateCheck check(running);
    // Short, so that the silent server doesn't hold up the run, and far below the 10 seconds that
    // finishedOnce() allows.
    check.setTimeout(500);
    check.start(UpdateSource::fromAddress(m_server->url().toString()));
    // start() must return before the check is over; otherwise finishedOnce() would attach its spy
    // too late.
    QVERIFY(!check.isFinished());
    QVERIFY(finishedOnce(check, 10000));
    // Qt may send the request once more when the server's close comes with its answer.
    QVERIFY2(m_server->requests() == 1 || m_server->requests() == 2,
        qPrintable(QString::number(m_server->requests())));
    QCOMPARE(check.outcome(), outcome);
    QVERIFY2(check.details().contains(detailsSay), qPrintable(check.details()));
    if (outcome == UpdateCheck::Outcome::NewerAvailable) {
        QVERIFY2(check.summary().contains(check.latestVersion().toString()),
            qPrintable(check.summary()));
    }
    // An address is offered only for a newer version whose list has one. Running 1.9 against 1.10
    // is newer but has no address; running 1.2.0 has an address in the list but nothing newer.
    // Both must leave it empty.
    QCOMPARE(check.releaseAddress().isEmpty(),
        outcome != UpdateCheck::Outcome::NewerAvailable || !body.contains("<url>"));
}

void tst_LiveUpdateVersion::unreachable()
{
    // A port that was free a moment ago and has no listener now.
    const QUrl closed = m_server->url();
    // Destroying the server closes its port, which is why the address was copied first.
    m_server.reset();
    UpdateCheck check(QStringLiteral("1.0"));
    check.start(UpdateSource::fromAddress(closed.toString()));
    QVERIFY(finishedOnce(check, 10000));
    QCOMPARE(check.outcome(), UpdateCheck::Outcome::CannotCheck);
    QVERIFY2(check.details().contains(QLatin1String("internet connection")),
        qPrintable(check.details()));

    // Something is configured here, but it is no web address: the source keeps its address empty,
    // and the check still has to finish, with details that quote the configured text so the user
    // can find the mistake.
    for (const char* address :
        { "file:///etc/passwd", "ftp://example.com/r.xml", "releases.xml" }) {
        const UpdateSource source = UpdateSource::fromAddress(QLatin1String(address));
        QVERIFY(source.isConfigured());
        QVERIFY(source.address().isEmpty());
        check.start(source);
        QVERIFY(finishedOnce(check, 1000));
        QCOMPARE(check.outcome(), UpdateCheck::Outcome::CannotCheck);
        QVERIFY2(check.details().contains(QLatin1String(address)), qPrintable(check.details()));
    }

    // A check started again at once is the one that finishes, not the one it replaced.
    m_server = std::make_unique<LoopbackHttpServer>();
    m_server->answer(200, releases(release("7.0")));
    // With no address this check would finish by itself as well. Both calls come before the event
    // loop runs, so finishedOnce() would see two signals, or the wrong outcome, if the first check
    // were not dropped.
    check.start(UpdateSource::fromAddress(QString()));
    check.start(UpdateSource::fromAddress(m_server->url().toString()));
    QVERIFY(finishedOnce(check, 10000));
    QCOMPARE(check.outcome(), UpdateCheck::Outcome::NewerAvailable);
}

void tst_LiveUpdateVersion::redirects_data()
{
    QTest::addColumn<QByteArray>("location"); // empty: back to the same address
    QTest::addColumn<int>("maximumRequests");

    // As in check(), a request may go twice; the bound is what counts.
    QTest::newRow("to a file") << QByteArray("file:///etc/passwd") << 2;
    QTest::newRow("to another scheme") << QByteArray("ftp://127.0.0.1/releases.xml") << 2;
    // Allows six requests, each sent twice at worst, so 12. A check that followed the loop without
    // end would exceed this.
    QTest::newRow("in a loop") << QByteArray() << 2 * 6;
}

void tst_LiveUpdateVersion::redirects()
{
    QFETCH(QByteArray, location);
    QFETCH(int, maximumRequests);

    // An empty location becomes the server's own address, which makes each answer lead back to the
    // same request.
    m_server->redirect(location.isEmpty() ? m_server->url().toEncoded() : location);
    UpdateCheck check(QStringLiteral("1.0"));
    check.start(UpdateSource::fromAddress(m_server->url().toString()));
    QVERIFY(finishedOnce(check, 10000));
    QCOMPARE(check.outcome(), UpdateCheck::Outcome::CannotCheck);
    QVERIFY2(check.details().contains(QLatin1String("elsewhere")), qPrintable(check.details()));
    // At least one request shows that the check failed at the redirect and not before it.
    QVERIFY(m_server->requests() >= 1);
    QVERIFY2(
        m_server->requests() <= maximumRequests, qPrintable(QString::number(m_server->requests())));
}

void tst_LiveUpdateVersion::sourceFromCustomization_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("address");

    // The customization file is still written, only without the item, so this is a missing entry
    // and not a missing file.
    QTest::newRow("no file entry") << QByteArray() << false << "";
    // A value of blanks counts as none at all, which differs from a wrong value: there is no
    // problem to report.
    QTest::newRow("empty entry") << QByteArray("<item name=\"ID_RELEASE_FEED\" value=\" \"/>")
                                 << false << "";
    QTest::newRow("https") << QByteArray("<item name=\"ID_RELEASE_FEED\" "
                                         "value=\" https://example.com/releases.xml \"/>")
                           << true << "https://example.com/releases.xml";
    // A wrong value is still a configured one. The address stays empty and problem() has to say
    // why.
    QTest::newRow("not the web") << QByteArray(
        "<item name=\"ID_RELEASE_FEED\" value=\"/etc/releases.xml\"/>")
                                 << true << "";
}

void tst_LiveUpdateVersion::sourceFromCustomization()
{
    QFETCH(QByteArray, info);
    QFETCH(bool, configured);
    QFETCH(QString, address);

    PluginLibraryDir dir;
    dir.writeFile(QLatin1String(CustomizationFile::RelativePath),
        "<qeltdoc><customize_Info>" + info + "</customize_Info></qeltdoc>");
    const UpdateSource source = UpdateSource::read();
    QCOMPARE(source.isConfigured(), configured);
    QCOMPARE(source.address().toString(), address);
    // A problem is reported only when something is configured but unusable, which of these rows is
    // the last one alone.
    QCOMPARE(source.problem().isEmpty(), !configured || !address.isEmpty());
    QVERIFY(!source.description().isEmpty());
}

void tst_LiveUpdateVersion::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("status"); // 0: no address at all
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("details");

    const QString newer = QStringLiteral("1.0");
    const QString same = QStringLiteral("1.2.0");
    // Each language has the same four cases: newer, same, server error and no address. The texts
    // are compared whole, so a changed wording has to be changed here and in the translations
    // together.
    QTest::newRow("en newer") << "en" << 200 << newer << "Version 1.2.0 is available."
                              << "You are running version 1.0.";
    QTest::newRow("en same") << "en" << 200 << same << "Your version is up to date."
                             << "You are running version 1.2.0; the latest release is 1.2.0.";
    QTest::newRow("en server error")
        << "en" << 503 << newer << "Could not check for a newer version."
        << "The update server answered with an error (HTTP 503). Try again later.";
    QTest::newRow("en no address")
        << "en" << 0 << newer << "Updates come with your system's packages."
        << "Your system's software updater installs new versions of this program.";
    QTest::newRow("de newer") << "de" << 200 << newer << "Version 1.2.0 ist verfügbar."
                              << "Sie verwenden Version 1.0.";
    QTest::newRow("de same") << "de" << 200 << same << "Ihre Version ist aktuell."
                             << "Sie verwenden Version 1.2.0; die neueste Ausgabe ist 1.2.0.";
    QTest::newRow("de server error")
        << "de" << 503 << newer << "Die Suche nach einer neueren Version ist fehlgeschlagen."
        << "Der Update-Server hat mit einem Fehler geantwortet (HTTP 503). Versuchen Sie es "
           "später noch einmal.";
    QTest::newRow("de no address")
        << "de" << 0 << newer << "Updates kommen mit den Paketen Ihres Systems."
        << "Die Softwareaktualisierung Ihres Systems installiert neue Versionen dieses "
           "Programms.";
    QTest::newRow("fr newer") << "fr" << 200 << newer << "La version 1.2.0 est disponible."
                              << "Vous utilisez la version 1.0.";
    QTest::newRow("fr same") << "fr" << 200 << same << "Votre version est à jour."
                             << "Vous utilisez la version 1.2.0 ; la dernière version publiée "
                                "est la 1.2.0.";
    QTest::newRow("fr server error")
        << "fr" << 503 << newer << "Impossible de rechercher une version plus récente."
        << "Le serveur de mises à jour a répondu par une erreur (HTTP 503). Réessayez plus tard.";
    QTest::newRow("fr no address")
        << "fr" << 0 << newer << "Les mises à jour arrivent avec les paquets de votre système."
        << "Le gestionnaire de mises à jour de votre système installe les nouvelles versions de "
           "ce programme.";
}

void tst_LiveUpdateVersion::texts()
{
    QFETCH(QString, language);
    QFETCH(int, status);
    QFETCH(QString, running);
    QFETCH(QString, summary);
    QFETCH(QString, details);

    QTranslator table;
    // English is loaded from a table too, like the other languages. Installing it before the check
    // exists makes sure that no text is looked up too early.
    QVERIFY(table.load(QStringLiteral(TRANSLATIONS_DIR "/dialharbor_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&table));

    m_server->answer(status, releases(release("1.2.0")));
    UpdateCheck check(running);
    // Status 0 gives an empty address, so the server is never asked and the texts about the
    // system's packages appear.
    check.start(UpdateSource::fromAddress(status ? m_server->url().toString() : QString()));
    QVERIFY(finishedOnce(check, 10000));
    QCOMPARE(check.summary(), summary);
    QCOMPARE(check.details(), details);
    // Qt looks a text up in all installed tables, so one left behind could hide a translation
    // missing in the next language.
    QCoreApplication::removeTranslator(&table);
}

void tst_LiveUpdateVersion::dialogOpensAddressOnClick()
{
    QStringList opened;
    // Records the address instead of opening a browser.
    CommonUtils::SetUrlOpener([&opened](const QString& url) { opened << url; });
    // The XML needs "&amp;"; the address shown and opened below has a plain "&".
    m_server->answer(200, releases(release("1.2.0", "https://example.com/1.2?a=1&amp;b=2")));

    UpdateCheckDialog dialog(QStringLiteral("1.0"));
    dialog.start(UpdateSource::fromAddress(m_server->url().toString()));
    dialog.show();
    auto* summary = dialog.findChild<QLabel*>(QStringLiteral("LiveUpdate_Summary"));
    auto* address = dialog.findChild<QLabel*>(QStringLiteral("LiveUpdate_Address"));
    auto* open = dialog.findChild<QPushButton*>(QStringLiteral("LiveUpdate_OpenAddress"));
    QVERIFY(summary && address && open);
    // The window answers while the server is asked.
    QCOMPARE(summary->text(), QStringLiteral("Checking for a newer version…"));
    // There is nothing to open until an answer has come.
    QVERIFY(!open->isVisible());

    QTRY_COMPARE(summary->text(), QStringLiteral("Version 1.2.0 is available."));
    QVERIFY(address->isVisible());
    // The address comes from the server, so the label must show it as it is and not interpret
    // markup in it.
    QCOMPARE(address->textFormat(), Qt::PlainText);
    QVERIFY2(address->text().contains(QLatin1String("https://example.com/1.2?a=1&b=2")),
        qPrintable(address->text()));
    // Showing the address must not open it; only the click may.
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(opened, QStringList { QStringLiteral("https://example.com/1.2?a=1&b=2") });
    // The opener refers to the local list, so it must not stay in place after this function.
    CommonUtils::SetUrlOpener(nullptr);
}

void tst_LiveUpdateVersion::cancelStopsTheCheck()
{
    // Without an answer the check is still running when Cancel is clicked.
    m_server->answer(200, QByteArray(), LoopbackHttpServer::Framing::Silent);
    UpdateCheckDialog dialog(QStringLiteral("1.0"));
    QSignalSpy finished(dialog.check(), &UpdateCheck::finished);
    dialog.start(UpdateSource::fromAddress(m_server->url().toString()));
    dialog.show();
    // Waits until the request has reached the server, so that Cancel stops a request under way and
    // not one still to be sent.
    QTRY_COMPARE(m_server->requests(), 1);
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("LiveUpdate_Buttons"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Gives a late finished() the chance to arrive. A cancelled check must stay silent, so the
    // count remains 0.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
}

void tst_LiveUpdateVersion::entryPoint_data()
{
    QTest::addColumn<bool>("withFeed");
    QTest::addColumn<QString>("summary");

    // 99.0 is meant to be above the version the library takes as its own, which this test can't
    // set.
    QTest::newRow("feed") << true << "Version 99.0 is available.";
    QTest::newRow("no feed") << false << "Updates come with your system's packages.";
}

// The help menu's "Check Now" as a host calls it: the library's export, with the address read
// from the customization file, and the window answering while the server is asked.
void tst_LiveUpdateVersion::entryPoint()
{
    QFETCH(bool, withFeed);
    QFETCH(QString, summary);

    PluginLibraryDir dir;
    // Without a feed the item is there but its value is empty, which counts as not configured.
    const QByteArray feed = withFeed ? m_server->url().toEncoded() : QByteArray();
    dir.writeFile(QLatin1String(CustomizationFile::RelativePath),
        "<qeltdoc><customize_Info><item name=\"ID_RELEASE_FEED\" value=\"" + feed
            + "\"/></customize_Info></qeltdoc>");
    m_server->answer(200, releases(release("99.0")));

    QLibrary library(QStringLiteral(UPDATE_LIBRARY));
    using Function = void (*)();
    // The symbol is looked up by its plain name at run time, so the export must keep this name and
    // take no arguments. A library that fails to load also ends up as null here.
    const auto checkNewVersion = reinterpret_cast<Function>(library.resolve("CheckNewVersion"));
    QVERIFY2(checkNewVersion, qPrintable(library.errorString()));

    QString shown;
    QTimer poll;
    // checkNewVersion() returns only when its window is closed, so the timer has to be running
    // before the call and does its work from the dialog's own event loop. A window still showing
    // the "Checking" text is left alone until a later tick.
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != QLatin1String("LiveUpdate_CheckResult")
                || !window->isVisible())
                continue;
            const auto* label = window->findChild<QLabel*>(QStringLiteral("LiveUpdate_Summary"));
            if (label && label->text() == summary) {
                shown = label->text();
                window->close();
            }
        }
    });
    poll.start(10);
    // Gives up, should the answer never come, instead of hanging in the dialog.
    QTimer::singleShot(10000, this, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
    });
    checkNewVersion();
    // Stays empty when the time limit closed the window, so a missing answer fails here.
    QCOMPARE(shown, summary);
    // Without a feed the server must not be asked at all, although it has an answer ready.
    QCOMPARE(m_server->requests() > 0, withFeed);
}

QTEST_MAIN(tst_LiveUpdateVersion)
#include "tst_LiveUpdateVersion.moc"
