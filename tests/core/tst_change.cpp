/*
 * Checks how Change::tr() looks up a key within a plugin's context, and that the key itself comes
 * back when nothing is found. The tests install a translator in the application, either a compiled
 * table loaded from a file or a TestTranslator, and call Change::tr() without handing the
 * translator over. The one in use is kept in m_translator, so that cleanup() can take it out again
 * before the next test or data row.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

#include <plugin/Core.h>

#include "TestTranslator.h"

class tst_Change : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void withoutTranslatorKeyComesBack();
    void compiledTable_data();
    void compiledTable();
    void testTranslator();

private:
    std::unique_ptr<QTranslator> m_translator;
};

// The application holds only a pointer to an installed translator, so it is removed before it is
// freed. Left installed, it would also answer for the next test, such as the one that expects no
// translator at all.
void tst_Change::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void tst_Change::withoutTranslatorKeyComesBack()
{
    QCOMPARE(
        Change::tr(QStringLiteral("IDS_MODULE_NAME_SMS"), QStringLiteral("ZelnorMainPanelPlugin")),
        QStringLiteral("IDS_MODULE_NAME_SMS"));
    QCOMPARE(Change::tr(QString(), QStringLiteral("ZelnorMainPanelPlugin")), QString());
}

void tst_Change::compiledTable_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("panel key") << "ZelnorMainPanelPlugin"
                               << "IDS_MODULE_NAME_SMS"
                               << "Kurzmitteilungen";
    // The same key has another text here than in the row above, so the context has to take part in
    // the lookup.
    QTest::newRow("same key, other plugin") << "SMSUIPlugin"
                                            << "IDS_MODULE_NAME_SMS"
                                            << "SMS-Modul";
    QTest::newRow("non-ascii text") << "ZelnorMainPanelPlugin"
                                    << "IDS_MODULE_NAME_CHARGE" << QString::fromUtf8("Gebühren");
    // The non-ASCII letter is the seventh character here, within the first eight.
    QTest::newRow("non-ascii key")
        << "ZelnorMainPanelPlugin" << QString::fromUtf8("IDS_GRÜSSE") << "Hallo";
    // Keys are converted eight characters at a time, then one by one.
    QTest::newRow("non-ascii in the second eight")
        << "ZelnorMainPanelPlugin" << QString::fromUtf8("IDS_MODULE_GRÜSSE") << "Servus";
    // Of these 22 characters the first 16 fill two groups of eight, and the letter is the third of
    // the six left over.
    QTest::newRow("non-ascii after the last eight")
        << "ZelnorMainPanelPlugin" << QString::fromUtf8("IDS_MODULE_NAME_GRÜSSE") << "Moin";
    QTest::newRow("missing key") << "ZelnorMainPanelPlugin"
                                 << "IDS_NOT_IN_TABLE"
                                 << "IDS_NOT_IN_TABLE";
    // The key exists for another plugin, but must not be borrowed from there.
    QTest::newRow("key of another plugin only") << "ZelnorMainPanelPlugin"
                                                << "IDS_PLUGIN_NAME"
                                                << "IDS_PLUGIN_NAME";
    QTest::newRow("missing context") << "NoSuchPlugin"
                                     << "IDS_MODULE_NAME_SMS"
                                     << "IDS_MODULE_NAME_SMS";
    // Context and key are swapped, so nothing is found and the second column, the key, comes back
    // and not the context.
    QTest::newRow("context is not the key") << "IDS_MODULE_NAME_SMS"
                                            << "ZelnorMainPanelPlugin"
                                            << "ZelnorMainPanelPlugin";
}

void tst_Change::compiledTable()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    m_translator = std::make_unique<QTranslator>();
    QVERIFY2(m_translator->load(QStringLiteral(TRANSLATION_FILE)), TRANSLATION_FILE);
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));

    // The key comes first in this call, although the data rows name the context first.
    QCOMPARE(Change::tr(key, context), expected);
}

void tst_Change::testTranslator()
{
    auto translator = std::make_unique<TestTranslator>(QStringLiteral("de"));
    QVERIFY(QCoreApplication::installTranslator(translator.get()));
    const QString key = QStringLiteral("IDS_MODULE_NAME_SETTINGS");
    const QString context = QStringLiteral("ZelnorMainPanelPlugin");
    QCOMPARE(Change::tr(key, context), TestTranslator::text(QStringLiteral("de"), context, key));

    // The language changes while the translator stays installed, so a text remembered from the
    // first call would fail the next check.
    translator->setLanguage(QStringLiteral("fr"));
    QCOMPARE(Change::tr(key, context), TestTranslator::text(QStringLiteral("fr"), context, key));
    // Handed over for cleanup() to remove. If a check above fails, the local pointer deletes the
    // translator, and QTranslator's destructor takes it out of the application.
    m_translator = std::move(translator);
}

QTEST_MAIN(tst_Change)
#include "tst_change.moc"
