/*
 * Checks at four places of the interface, in English, German and French, that a technical term is
 * missing from the visible text and present in the tool tip. Each data row gives a language, a
 * place and a term. The test has the widgets of that place built twice, first with no translator
 * and then with the language's table installed, and judges the second reading, for German and
 * French also against the first. The table must be installed before the widgets are built, since
 * they are read and destroyed within one call.
 */
#include "pages/charge/PrepaidPanel.h"
#include "pages/settings/ProfileDialog.h"
#include "pages/settings/SettingsPage.h"
#include "services/DialupService.h"

#include <ConnectionProfile.h>
#include <SimulatedBackend.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

enum class Place { ProfileApn, KeyRing, ForbiddenNetwork, ServiceCode };

struct Shown {
    QString text; // what the user reads without pointing at it
    QString toolTip;
};

} // namespace

Q_DECLARE_METATYPE(Place)

// The jargon of the trade stays out of the words on screen; the term is in the tool tip, in each
// language, for the user who meets it elsewhere (an operator's instructions, a support call).
class tst_JargonToolTips : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void termsInToolTips_data();
    void termsInToolTips();

private:
    Shown shown(Place place);
};

void tst_JargonToolTips::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("dialharbor-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_JargonToolTips"));
}

Shown tst_JargonToolTips::shown(Place place)
{
    switch (place) {
    case Place::ProfileApn:
    case Place::KeyRing: {
        ProfileDialog dialog { ConnectionProfile(), QStringList() };
        if (place == Place::KeyRing) {
            const auto* box
                = dialog.findChild<QAbstractButton*>(QStringLiteral("profileKeptBySystem"));
            return { box->text(), box->toolTip() };
        }
        const auto* apn = dialog.findChild<QLineEdit*>(QStringLiteral("profileApn"));
        // The form's label for the field, which is its buddy.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() == apn)
                return { label->text(), apn->toolTip() };
        }
        return { QString(), apn->toolTip() };
    }
    case Place::ServiceCode: {
        DialupService dialup;
        PrepaidPanel panel(&dialup);
        const auto* edit = panel.findChild<QLineEdit*>(QStringLiteral("ussdCodeEdit"));
        // The placeholder and the buddy label are both read without pointing, so both count as
        // visible text; the line break keeps the end of one and the start of the other from
        // forming a term together.
        QString text = edit->placeholderText();
        for (const QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->buddy() == edit)
                text += QLatin1Char('\n') + label->text();
        }
        return { text, edit->toolTip() };
    }
    case Place::ForbiddenNetwork: {
        DialupService dialup;
        dialup.simulation()->setStepInterval(10);
        SettingsPage page(&dialup);
        page.showTab(SettingsPage::Tab::Network);
        // click() does nothing on a disabled button, so a scan that does not start shows up as an
        // empty list after ten seconds and as an empty result.
        page.findChild<QAbstractButton*>(QStringLiteral("networkManual"))->click();
        page.findChild<QAbstractButton*>(QStringLiteral("networkScanButton"))->click();
        const auto* list = page.findChild<QTreeWidget*>(QStringLiteral("networkList"));
        if (!QTest::qWaitFor([list] { return list->topLevelItemCount() > 0; }, 10000))
            return {};
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            // The forbidden network is recognised by its disabled row, not by its words, which
            // change with the language; column 2 holds both the word and its tool tip.
            if (!(item->flags() & Qt::ItemIsEnabled))
                return { item->text(2), item->toolTip(2) };
        }
        return {};
    }
    }
    return {};
}

void tst_JargonToolTips::termsInToolTips_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("term");

    const struct {
        const char* language;
        const char* keyRing;
        const char* forbidden;
    } languages[] = {
        { "en", "key ring", "forbidden" },
        { "de", "Schlüsselbund", "gesperrt" },
        { "fr", "trousseau", "interdit" },
    };
    for (const auto& language : languages) {
        // QLatin1String suits the plain ASCII codes. The terms need fromUtf8(), as the ü of
        // "Schlüsselbund" is two bytes and would turn into two wrong characters.
        const QString code = QLatin1String(language.language);
        QTest::addRow("%s APN", language.language) << code << Place::ProfileApn << "APN";
        QTest::addRow("%s key ring", language.language)
            << code << Place::KeyRing << QString::fromUtf8(language.keyRing);
        QTest::addRow("%s forbidden network", language.language)
            << code << Place::ForbiddenNetwork << QString::fromUtf8(language.forbidden);
        QTest::addRow("%s USSD", language.language) << code << Place::ServiceCode << "USSD";
    }
}

void tst_JargonToolTips::termsInToolTips()
{
    QFETCH(QString, language);
    QFETCH(Place, place);
    QFETCH(QString, term);

    // As written in the source, before any table.
    const Shown source = shown(place);
    QTranslator table;
    QVERIFY(table.load(QStringLiteral(TRANSLATIONS_DIR "/dialharbor_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&table));
    const Shown translated = shown(place);
    QCoreApplication::removeTranslator(&table);

    QVERIFY2(!translated.text.isEmpty(), "the place was not found");
    // The visible text is searched ignoring case, so "Forbidden" fails as well as "forbidden",
    // while the tool tip has to hold the term exactly as the row spells it.
    QVERIFY2(!translated.text.contains(term, Qt::CaseInsensitive), qPrintable(translated.text));
    QVERIFY2(translated.toolTip.contains(term), qPrintable(translated.toolTip));
    // An entry without a translation falls back to its source text, so equality with the first
    // reading means that it is untranslated. English is left out, as its table may repeat the
    // source.
    if (language != QLatin1String("en")) {
        QVERIFY2(translated.toolTip != source.toolTip, qPrintable(translated.toolTip));
        QVERIFY2(translated.text != source.text, qPrintable(translated.text));
    }
}

QTEST_MAIN(tst_JargonToolTips)
#include "tst_JargonToolTips.moc"
