/*
 * Checks the shipped string tables and the object that loads, switches and withdraws them.
 * Change::tr is the probe: a key and its context go in, and the caption of the installed table
 * comes out, or the bare key when no table is installed. Around each test and each data row,
 * init() empties the host settings and makes a new manager on the shipped tables, and cleanup()
 * destroys it, so that neither a table nor a remembered choice reaches the next one. The tests of
 * refusal and of plural forms add their own files in temporary folders.
 */
#include "pages/phonebook/PhonebookPage.h"
#include "panel/StringTable.h"
#include "process/LanguageManager.h"

#include <ContactStore.h>
#include <Database.h>
#include <Settings.h>

#include <plugin/Core.h>
#include <plugin/HelpMenu.h>
#include <plugin/PanelNames.h>

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The shipped string tables and their switching at run time, as Change::tr answers with them.
class tst_LanguageManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entriesUseTheNamedTables();
    void everyTableHoldsEveryKey_data();
    void everyTableHoldsEveryKey();
    void englishCaptions_data();
    void englishCaptions();
    void switchesAtRunTime();
    void refusesAndKeepsTheCurrentLanguage_data();
    void refusesAndKeepsTheCurrentLanguage();
    void remembersTheChoice();
    void startsInTheWantedLanguage_data();
    void startsInTheWantedLanguage();
    void saysWhenTheChoiceCannotBeKept();
    void withdrawsItsTablesWhenGone();
    void countsTakeTheirPluralForm_data();
    void countsTakeTheirPluralForm();

private:
    static QString connectCaption();

    // Its destruction is what takes the installed tables away again, so it must not outlive a
    // test.
    std::unique_ptr<LanguageManager> m_languages;
};

void tst_LanguageManager::initTestCase()
{
    // Keeps the remembered language away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_LanguageManager::init()
{
    // Emptied before each test: remembersTheChoice() starts from the expectation that no language
    // is remembered.
    Settings::hostFile().clear();
    m_languages = std::make_unique<LanguageManager>(QStringLiteral(TRANSLATIONS_DIR));
}

void tst_LanguageManager::cleanup()
{
    m_languages.reset();
}

QString tst_LanguageManager::connectCaption()
{
    return Change::tr(
        QStringLiteral("IDS_MODULE_NAME_CONNECT"), QStringLiteral("ZelnorMainPanelPlugin"));
}

// The entries spell the tables' names out for lupdate: as the plugin and the host name them.
void tst_LanguageManager::entriesUseTheNamedTables()
{
    // The two sets have to be equal, so an entry with an unlisted context fails as well as a
    // listed table without entries. QByteArray makes the names compare by content, not by pointer.
    const QSet<QByteArray> named { StringTableName::Panel, StringTableName::Sms,
        StringTableName::Phonebook, StringTableName::Charge, StringTableName::Settings,
        HelpMenu::PluginName };
    QSet<QByteArray> used;
    for (const StringTable::Entry& entry : StringTable::entries())
        used.insert(entry.context);
    QCOMPARE(used, named);
}

void tst_LanguageManager::everyTableHoldsEveryKey_data()
{
    QTest::addColumn<QString>("code");
    // One row for each language the manager lists, so a language added there is checked without a
    // change here.
    for (const LanguageManager::Language& language : LanguageManager::languages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void tst_LanguageManager::everyTableHoldsEveryKey()
{
    QFETCH(QString, code);
    // Loaded but not installed: the table is asked directly, so no other table and no fallback can
    // answer in its place.
    QTranslator table;
    QVERIFY(table.load(LanguageManager::fileName(QStringLiteral(TRANSLATIONS_DIR), code)));

    // All gaps are gathered before the check, so that one failure names every missing key as
    // "context/key" instead of stopping at the first.
    QStringList missing;
    for (const StringTable::Entry& entry : StringTable::missingFrom(table))
        missing << QStringLiteral("%1/%2").arg(entry.context, entry.key);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    // A key translated to itself would show on the panel as it stands.
    for (const StringTable::Entry& entry : StringTable::entries())
        QVERIFY2(table.translate(entry.context, entry.key) != QLatin1String(entry.key), entry.key);
}

void tst_LanguageManager::englishCaptions_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    // The contexts are spelled out because the key alone does not decide: IDS_PLUGIN_NAME gives
    // "SMS" under SMSUIPlugin and "Charge" under WebKitPlugin.
    const QString panel = QStringLiteral("ZelnorMainPanelPlugin");
    const QString menu = QStringLiteral("LanguageChangePlugin");
    QTest::newRow("connect") << panel << "IDS_MODULE_NAME_CONNECT"
                             << "Connect";
    QTest::newRow("disconnect") << panel << "IDS_MODULE_NAME_DISCONNECT"
                                << "Disconnect";
    QTest::newRow("help") << panel << "IDS_MODULE_NAME_HELP"
                          << "Help";
    QTest::newRow("SMS") << "SMSUIPlugin"
                         << "IDS_PLUGIN_NAME"
                         << "SMS";
    QTest::newRow("phonebook") << "AddrBookUIPlugin"
                               << "IDS_PLUGIN_NAME"
                               << "Phonebook";
    QTest::newRow("charge") << "WebKitPlugin"
                            << "IDS_PLUGIN_NAME"
                            << "Charge";
    QTest::newRow("settings") << "SettingUIPlugin"
                              << "IDS_PLUGIN_NAME"
                              << "Settings";
    QTest::newRow("help topics") << menu << "IDS_MENU_HELPTOPICS"
                                 << "Help topics";
    QTest::newRow("3G home page") << menu << "IDS_MENU_3GHOMESITE"
                                  << "Operator's web site";
    QTest::newRow("sales office") << menu << "IDS_MENU_ONLINESALESOFFICE"
                                  << "Operator's online shop";
    QTest::newRow("check now") << menu << "IDS_TREE_CHECKNOW"
                               << "Check for updates now";
    QTest::newRow("online update") << menu << "IDS_MENU_ONLINEUPDATE"
                                   << "Check for updates";
    QTest::newRow("update settings") << menu << "IDS_TREE_SETTINGS"
                                     << "Update settings";
}

void tst_LanguageManager::englishCaptions()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QVERIFY2(
        m_languages->setLanguage(QStringLiteral("en")), qPrintable(m_languages->errorString()));
    // The key comes first and the context second, the reverse of the data columns; both are
    // strings, so swapping them would still compile.
    QCOMPARE(Change::tr(key, context), caption);
}

void tst_LanguageManager::switchesAtRunTime()
{
    // Listens before the first switch, which counts too: a fresh manager that goes through three
    // languages has to announce three changes.
    QSignalSpy changes(m_languages.get(), &LanguageManager::languageChanged);
    QStringList captions;
    for (const LanguageManager::Language& language : LanguageManager::languages()) {
        QVERIFY2(m_languages->setLanguage(language.code), qPrintable(m_languages->errorString()));
        QCOMPARE(m_languages->language(), language.code);
        captions << connectCaption();
    }
    // Each language answered in its own words, and each switch was announced once.
    captions.removeDuplicates();
    QCOMPARE(captions.size(), LanguageManager::languages().size());
    QCOMPARE(changes.count(), LanguageManager::languages().size());

    // Choosing the language that is already current succeeds but announces nothing, so the count
    // stays where the loop left it.
    QVERIFY(m_languages->setLanguage(m_languages->language()));
    QCOMPARE(changes.count(), LanguageManager::languages().size());
}

void tst_LanguageManager::refusesAndKeepsTheCurrentLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<bool>("writeFile");
    // Three ways to fail: a code that is not a listed language, a listed one whose file is absent,
    // and one whose file exists but is no table. The content column is used only where writeFile
    // is true.
    QTest::newRow("unknown language") << "xx" << QByteArray() << false;
    QTest::newRow("missing table") << "de" << QByteArray() << false;
    QTest::newRow("garbled table") << "de" << QByteArray("not a table") << true;
}

void tst_LanguageManager::refusesAndKeepsTheCurrentLanguage()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, fileContent);
    QFETCH(bool, writeFile);

    // French from the shipped tables, then a folder where the German one is missing or broken.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(LanguageManager::fileName(QStringLiteral(TRANSLATIONS_DIR), "fr"),
        LanguageManager::fileName(folder.path(), "fr")));
    if (writeFile) {
        QFile file(LanguageManager::fileName(folder.path(), code));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }
    // A manager of its own for the prepared folder. It is declared after the folder and so
    // destroyed before it, while the files are still there.
    LanguageManager languages(folder.path());
    QVERIFY(languages.setLanguage(QStringLiteral("fr")));
    const QString french = connectCaption();
    // Attached only after French is set, so that the zero below speaks of the refused switch
    // alone.
    QSignalSpy changes(&languages, &LanguageManager::languageChanged);

    QVERIFY(!languages.setLanguage(code));

    QVERIFY(!languages.errorString().isEmpty());
    // An unknown language is reported by its code, since it has no table to point to; the other
    // two failures have to name the full path of the file.
    QVERIFY2(
        languages.errorString().contains(
            code == QLatin1String("xx") ? code : LanguageManager::fileName(folder.path(), code)),
        qPrintable(languages.errorString()));
    // A refusal has to leave everything in place: the language reported, the table that answers,
    // and the listeners, who hear nothing.
    QCOMPARE(languages.language(), QStringLiteral("fr"));
    QCOMPARE(connectCaption(), french);
    QCOMPARE(changes.count(), 0);
}

void tst_LanguageManager::remembersTheChoice()
{
    QCOMPARE(LanguageManager::rememberedLanguage(), QString());
    LanguageManager::rememberLanguage(QStringLiteral("fr"));
    QCOMPARE(LanguageManager::rememberedLanguage(), QStringLiteral("fr"));

    // A language that a later version no longer ships is as good as none.
    LanguageManager::rememberLanguage(QStringLiteral("tlh"));
    QCOMPARE(LanguageManager::rememberedLanguage(), QString());
}

// Asked for beats remembered; a language that cannot be loaded gives English.
void tst_LanguageManager::startsInTheWantedLanguage_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("started");
    QTest::newRow("asked for") << "fr"
                               << "de"
                               << "de";
    QTest::newRow("remembered") << "fr"
                                << ""
                                << "fr";
    // A request that cannot be met leads to English and not back to the remembered French,
    // although that table could be loaded.
    QTest::newRow("unknown, asked for") << "fr"
                                        << "tlh"
                                        << "en";
}

void tst_LanguageManager::startsInTheWantedLanguage()
{
    QFETCH(QString, remembered);
    QFETCH(QString, requested);
    QFETCH(QString, started);
    QVERIFY(LanguageManager::rememberLanguage(remembered));
    // Only the third row meets this: "en" is started although "tlh" was requested, and a warning
    // is due. ignoreMessage() also fails the test when the message does not come, so it must not
    // be set for the other two rows.
    if (started != requested && !requested.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^dialharbor: ")));
    m_languages->start(requested);
    QCOMPARE(m_languages->language(), started);
}

// A directory where the settings file belongs makes it unwritable, even for root.
void tst_LanguageManager::saysWhenTheChoiceCannotBeKept()
{
    const QString file = LanguageManager::settingsFileName();
    // The file has to be gone first, as mkpath() cannot create a directory where a file of that
    // name stands.
    QVERIFY(!QFileInfo::exists(file) || QFile::remove(file));
    QVERIFY(QDir().mkpath(file));

    const bool kept = LanguageManager::rememberLanguage(QStringLiteral("fr"));

    // The directory goes before the result is checked. QVERIFY leaves the function on failure, and
    // a directory left behind would keep later tests from storing settings.
    QVERIFY(QDir(file).removeRecursively());
    QVERIFY(!kept);
    QVERIFY(LanguageManager::rememberLanguage(QStringLiteral("fr")));
    QCOMPARE(LanguageManager::rememberedLanguage(), QStringLiteral("fr"));
}

void tst_LanguageManager::withdrawsItsTablesWhenGone()
{
    QVERIFY(m_languages->setLanguage(QStringLiteral("de")));
    QVERIFY(connectCaption() != QLatin1String("IDS_MODULE_NAME_CONNECT"));
    // Destroyed in the middle of the test, which is the point of it; cleanup() then resets an
    // empty pointer, which does nothing.
    m_languages.reset();
    QCOMPARE(connectCaption(), QStringLiteral("IDS_MODULE_NAME_CONNECT"));
}

void tst_LanguageManager::countsTakeTheirPluralForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en, one") << "en" << 1 << "Exported 1 contact to %1.";
    QTest::newRow("en, two") << "en" << 2 << "Exported 2 contacts to %1.";
    QTest::newRow("de, one") << "de" << 1 << "1 Kontakt nach %1 exportiert.";
    QTest::newRow("de, two") << "de" << 2 << "2 Kontakte nach %1 exportiert.";
    // French uses the singular for zero as well as for one, English and German only for one. The
    // number stands in the expected text, while %1 is left for the file name.
    QTest::newRow("fr, none") << "fr" << 0 << "0 contact exporté vers %1.";
    QTest::newRow("fr, one") << "fr" << 1 << "1 contact exporté vers %1.";
    QTest::newRow("fr, two") << "fr" << 2 << "2 contacts exportés vers %1.";
}

// A count takes the form its language gives it, from the page that says it.
void tst_LanguageManager::countsTakeTheirPluralForm()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QVERIFY(m_languages->setLanguage(language));
    QTemporaryDir dir;
    Database database;
    QVERIFY(database.open(dir.filePath(QStringLiteral("plurals.sqlite"))));
    ContactStore contacts(database);
    // Adds exactly as many contacts as the row counts. For "fr, none" the phonebook stays empty,
    // and the export still has to succeed and say so.
    for (int i = 0; i < count; ++i) {
        Contact contact;
        contact.name = QStringLiteral("Contact %1").arg(i);
        QVERIFY(contacts.add(contact));
    }
    PhonebookPage page(&database, &contacts);
    const QString file = dir.filePath(QStringLiteral("contacts.vcf"));
    QVERIFY(page.exportFile(file));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("phonebookStatus"))->text(),
        expected.arg(QDir::toNativeSeparators(file)));
}

QTEST_MAIN(tst_LanguageManager)
#include "tst_LanguageManager.moc"
