/*
 * Drives the profile editor as a user would: it opens the provider list with its button, picks a
 * country and a provider, accepts, and reads the fields back. The list's content comes from the
 * database file named in the host settings, which init sets before each test. The default locale
 * and the SIM's operator decide what the list shows and preselects, so both are set before it
 * opens. A second test points the setting at a missing file and checks that nothing can be
 * accepted.
 */
#include "pages/settings/ProfileDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <Settings.h>

#include <QSettings>
#include <QtTest>

#include <memory>

// The profile editor's "Choose from the provider list": by country and provider, filling the
// access point and the login, which stay editable.
class tst_ProviderList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsTheProfile_data();
    void fillsTheProfile();
    void unreadableList();

private:
    QDialog* openList();
    // Searches all descendants by object name and type. It returns null for a null parent, for an
    // unknown name or for a widget of another type.
    template <typename T>
    T* child(QWidget* parent, const char* name) const
    {
        return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    // A member and not a local, so cleanup can destroy the editor, and the list dialog inside it,
    // before the locale is put back, even when a check ends a test early.
    std::unique_ptr<ProfileDialog> m_editor;
};

void tst_ProviderList::initTestCase()
{
    // Sends the writable QStandardPaths locations to test directories instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ProviderList::init()
{
    // Everything is cleared first, so the database path is the only setting a test starts with.
    // The names expected in the rows are those in this file.
    QSettings settings = Settings::hostFile();
    settings.clear();
    settings.setValue(Settings::key(Settings::Key::ProviderDatabase), QStringLiteral(OWN_DATABASE));
}

void tst_ProviderList::cleanup()
{
    m_editor.reset();
    // The default locale holds for the whole process, so a row's locale would otherwise reach the
    // next test.
    QLocale::setDefault(QLocale::c());
}

// Needs m_editor to be set. Failures are returned as null because QVERIFY cannot be used in a
// function that returns a value, so callers must check the result. The dialog remains a child of
// the editor. It is looked up right after the click, so the button's handler must open it without
// blocking.
QDialog* tst_ProviderList::openList()
{
    m_editor->show();
    if (!QTest::qWaitForWindowExposed(m_editor.get()))
        return nullptr;
    auto* button = child<QPushButton>(m_editor.get(), "providerListButton");
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    auto* list = child<QDialog>(m_editor.get(), "providerListDialog");
    if (!list || !QTest::qWaitForWindowExposed(list))
        return nullptr;
    return list;
}

void tst_ProviderList::fillsTheProfile_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("simOperator");
    QTest::addColumn<QString>("typedName"); // typed before the choice; empty: none
    QTest::addColumn<QStringList>("countries");
    QTest::addColumn<QString>("currentCountry"); // as the list opens
    QTest::addColumn<QString>("country"); // chosen
    QTest::addColumn<QStringList>("providers");
    QTest::addColumn<QString>("currentProvider");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QStringList>("apns");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The profile name is made of the provider and the access point's name, \"Hafen Mobil\" and
    // \"Standard\". \"Without usage\" has no German name here and appears as it is.
    QTest::newRow("German: the user's country first, its names in German")
        << QLocale(QLocale::German, QLocale::Germany) << ""
        << "" << QStringList { "Deutschland", "Vereinigte Staaten" } << "Deutschland"
        << "Deutschland" << QStringList { "Hafen Mobil", "Harbor Discount" } << "Hafen Mobil"
        << "Hafen Mobil"
        << QStringList { "Standard (internet.harbor)", "Without usage (old.harbor)" }
        << "Hafen Mobil Standard"
        << "internet.harbor"
        << ""
        << "";
    // United States is current although it stands second, so the locale steers the selection here
    // and not the order. \"Long Code Wireless\" is the provider shown for that country, before the
    // test switches to Germany.
    QTest::newRow("a login from the list, the typed name kept")
        << english << ""
        << "Mine" << QStringList { "Germany", "United States" } << "United States"
        << "Germany" << QStringList { "Harbor Discount", "Harbor Mobile" } << "Long Code Wireless"
        << "Harbor Discount" << QStringList { "Prepaid (discount.harbor)" } << "Mine"
        << "discount.harbor"
        << "web"
        << "web";
    // The SIM's operator outweighs the locale: the list opens at Germany despite the American
    // locale, and at Harbor Mobile although Harbor Discount stands before it.
    QTest::newRow("opens at the SIM's provider, the network's own")
        << english << "26201"
        << "" << QStringList { "Germany", "United States" } << "Germany"
        << "Germany" << QStringList { "Harbor Discount", "Harbor Mobile" } << "Harbor Mobile"
        << "Harbor Mobile"
        << QStringList { "Default (internet.harbor)", "Without usage (old.harbor)" }
        << "Harbor Mobile Default"
        << "internet.harbor"
        << ""
        << "";
    // The operator id splits into 310 and 260, not 310 and 26. The access point has no name of its
    // own, so the box shows it without brackets and the profile is named after the provider alone.
    QTest::newRow("SIM of a three-digit MNC")
        << QLocale(QLocale::French, QLocale::France) << "310260"
        << "" << QStringList { "Allemagne", "États-Unis" } << "États-Unis"
        << "États-Unis" << QStringList { "Long Code Wireless" } << "Long Code Wireless"
        << "Long Code Wireless" << QStringList { "fast.longcode" } << "Long Code Wireless"
        << "fast.longcode"
        << ""
        << "";
}

void tst_ProviderList::fillsTheProfile()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, simOperator);
    QFETCH(QString, typedName);
    QFETCH(QStringList, countries);
    QFETCH(QString, currentCountry);
    QFETCH(QString, country);
    QFETCH(QStringList, providers);
    QFETCH(QString, currentProvider);
    QFETCH(QString, provider);
    QFETCH(QStringList, apns);
    QFETCH(QString, expectedName);
    QFETCH(QString, apn);
    QFETCH(QString, user);
    QFETCH(QString, password);

    QLocale::setDefault(locale);
    ConnectionProfile profile;
    // As the settings page starts a new one.
    profile.name = QStringLiteral("Mobile broadband");
    m_editor = std::make_unique<ProfileDialog>(profile, QStringList());
    m_editor->setSimOperatorId(simOperator);
    if (!typedName.isEmpty()) {
        // Real key events make the line edit emit textEdited, which setText does not, so the name
        // arrives as something the user typed.
        auto* nameField = child<QLineEdit>(m_editor.get(), "profileName");
        nameField->clear();
        QTest::keyClicks(nameField, typedName);
    }
    QDialog* list = openList();
    QVERIFY(list);
    auto* countryBox = child<QComboBox>(list, "providerCountry");
    auto* providerBox = child<QComboBox>(list, "providerName");
    auto* apnBox = child<QComboBox>(list, "providerApn");
    QVERIFY(countryBox && providerBox && apnBox);
    // The boxes may still be empty when the dialog appears, so the test waits until the country
    // box can be used before reading them.
    QTRY_VERIFY(countryBox->isEnabled());

    const auto texts = [](QComboBox* box) {
        QStringList found;
        for (int i = 0; i < box->count(); ++i)
            found.append(box->itemText(i));
        return found;
    };
    QCOMPARE(texts(countryBox), countries);
    // Both preselections are read before the test changes the country, which refills the provider
    // box.
    QCOMPARE(countryBox->currentText(), currentCountry);
    QCOMPARE(providerBox->currentText(), currentProvider);
    // findText gives -1 for a missing entry, which would clear the selection and let the next
    // comparison fail.
    countryBox->setCurrentIndex(countryBox->findText(country));
    QCOMPARE(texts(providerBox), providers);
    providerBox->setCurrentIndex(providerBox->findText(provider));
    QCOMPARE(texts(apnBox), apns);
    QTest::mouseClick(
        child<QDialogButtonBox>(list, "providerListButtons")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    // The dialog may be deleted later than the click, so the test waits until it is no longer
    // among the editor's children.
    QTRY_VERIFY(!child<QDialog>(m_editor.get(), "providerListDialog"));

    auto* apnField = child<QLineEdit>(m_editor.get(), "profileApn");
    QCOMPARE(child<QLineEdit>(m_editor.get(), "profileName")->text(), expectedName);
    QCOMPARE(apnField->text(), apn);
    QCOMPARE(child<QLineEdit>(m_editor.get(), "profileUser")->text(), user);
    QCOMPARE(child<QLineEdit>(m_editor.get(), "profilePassword")->text(), password);
    // password() may hold no value, which counts as empty here, so rows without a login accept
    // either form.
    QCOMPARE(m_editor->password().value_or(QString()), password);

    // Still the user's to change.
    QTest::keyClick(apnField, Qt::Key_End);
    QTest::keyClicks(apnField, QStringLiteral(".example"));
    QCOMPARE(m_editor->profile().apn, apn + QStringLiteral(".example"));
}

void tst_ProviderList::unreadableList()
{
    // The temporary settings object is destroyed at the end of this statement, so the path
    // replaces the one from init before the editor is built.
    Settings::hostFile().setValue(
        Settings::key(Settings::Key::ProviderDatabase), QStringLiteral("/nonexistent/list.xml"));
    ConnectionProfile profile;
    profile.apn = QStringLiteral("typed.example");
    m_editor = std::make_unique<ProfileDialog>(profile, QStringList());
    QDialog* list = openList();
    QVERIFY(list);
    auto* status = child<QLabel>(list, "providerListStatus");
    QVERIFY(status);
    QTRY_VERIFY2(status->text().contains(QLatin1String("/nonexistent/list.xml does not exist")),
        qPrintable(status->text()));
    // The message contains a path taken from the settings, and plain text keeps markup in it from
    // being interpreted.
    QCOMPARE(status->textFormat(), Qt::PlainText);
    QVERIFY(!child<QDialogButtonBox>(list, "providerListButtons")
                 ->button(QDialogButtonBox::Ok)
                 ->isEnabled());
    QVERIFY(!child<QComboBox>(list, "providerCountry")->isEnabled());
    // Leaving the list without accepting must keep the access point the profile came with.
    list->reject();
    QCOMPARE(m_editor->profile().apn, QStringLiteral("typed.example"));
}

QTEST_MAIN(tst_ProviderList)
#include "tst_ProviderList.moc"
