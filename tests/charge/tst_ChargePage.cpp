/*
 * Drives the charge page with mouse and key events and checks what it shows, what it sends to the
 * network and what it keeps out of the log. A test writes a customization file, builds the page on
 * a DialupService and works the prepaid panel's USSD session. The session is the simulated one, or
 * that of a SystemBackend talking to a mocked ModemManager on a test bus. For the latter
 * startSystemModem() must come before startPage(). The bus serves all test functions, while the
 * mocked service, backend, service object and page last for one.
 */
#include "MockBus.h"
#include "PluginLibraryDir.h"
#include "ShownText.h"
#include "SystemBackend.h"
#include "SystemUssd.h"
#include "TraceCapture.h"
#include "UrlRecorder.h"
#include "pages/charge/ChargeCustomization.h"
#include "pages/charge/ChargePage.h"
#include "pages/charge/PrepaidPanel.h"
#include "services/DialupService.h"

#include <CustomizationFile.h>
#include <SimulatedBackend.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using State = UssdSession::State;
using Service = MockBus::Service;

namespace {

// Names the interface for property changes and also fills the second placeholder of the script
// below.
const QString UssdInterface = QStringLiteral("org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd");

// The operator's network behind the mocked modem, answering as the simulated one does, so that
// one table of dialogues holds for both.
const char* const MockNetwork = R"(
U = 'org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd'
modem = objects['%1']
modem.AddProperties(U, {'State': dbus.UInt32(1), 'NetworkNotification': '',
                        'NetworkRequest': ''})
def ussd(modem, method, text):
    U = 'org.freedesktop.ModemManager1.Modem.Modem3gpp.Ussd'
    menu = '\n1 Tariff\n2 Balance\n0 End'
    def balance():
        return 'Your balance is {}.{:02d} EUR.'.format(*divmod(modem.balance, 100))
    def answer(text, state):
        modem.Set(U, 'State', dbus.UInt32(state))
        return text
    if method == 'Initiate':
        if modem.Get(U, 'State') != 1:
            raise dbus.exceptions.DBusException('busy', name='org.freedesktop.ModemManager1.Error.Core.WrongState')
        if not text.startswith('*1'):
            raise dbus.exceptions.DBusException('unknown code', name='org.freedesktop.ModemManager1.Error.Core.Failed')
        parts = text[1:-1].split('*')
        if len(parts) == 1:
            return answer(balance() + menu, 3)
        if not 12 <= len(parts[1]) <= 16:
            raise dbus.exceptions.DBusException('voucher not valid', name='org.freedesktop.ModemManager1.Error.Core.Failed')
        modem.balance += 1500
        return answer('Your account was topped up by 15.00 EUR. ' + balance(), 1)
    if modem.Get(U, 'State') != 3:
        raise dbus.exceptions.DBusException('no session', name='org.freedesktop.ModemManager1.Error.Core.WrongState')
    choice = text.strip()
    if choice == '1':
        return answer('Your tariff: Prepaid Basic, 0.09 EUR per MB.', 1)
    if choice == '2':
        return answer(balance(), 1)
    if choice == '0':
        return answer('Thank you. Goodbye.', 1)
    return answer('Unknown choice.' + menu, 3)
modem.balance = 1250
modem.ussd = ussd
modem.AddMethod(U, 'Initiate', 's', 's', 'ret = self.ussd(self, "Initiate", args[0])')
modem.AddMethod(U, 'Respond', 's', 's', 'ret = self.ussd(self, "Respond", args[0])')
modem.AddMethod(U, 'Cancel', '', '', 'self.Set("%2", "State", dbus.UInt32(1))')
)";

using Customization = ChargeCustomization;

// Writes the file the page reads its codes and addresses from. Escaping turns quotes, angle
// brackets and ampersands into entities, so a value full of markup still fits into the attribute
// and is read back as it was.
QByteArray customizationFile(const Customization& c)
{
    QByteArray items;
    const auto item = [&items](const char* id, const QString& value) {
        // A null string leaves the item out altogether, which is how the tests say that the file
        // does not have it; an empty string that is not null would be written as an empty value.
        if (!value.isNull())
            items += "<item name=\"" + QByteArray(id) + "\" value=\""
                + value.toHtmlEscaped().toUtf8() + "\"/>\n";
    };
    // Written whatever the fields hold, so the section has an entry even when each of the others
    // is left out.
    item("ID_3GWEBSITE", QStringLiteral("https://www.example.com/3g"));
    item(ChargeCustomization::BalanceCodeId, c.balanceCode);
    item(ChargeCustomization::TopUpCodeId, c.topUpCode);
    item(ChargeCustomization::TopUpPageId, c.topUpPage);
    item(ChargeCustomization::TariffPageId, c.tariffPage);
    return "<qeltdoc><customize_Info>\n" + items + "</customize_Info></qeltdoc>\n";
}

// The usable set of values from which the tests start. The part in braces in the top-up code is
// where the voucher's digits go: 123456789012 gives *101*123456789012#.
Customization shipped()
{
    Customization c;
    c.balanceCode = QStringLiteral("*100#");
    c.topUpCode = QStringLiteral("*101*{voucher}#");
    c.topUpPage = QStringLiteral("https://shop.example.net/top-up");
    c.tariffPage = QStringLiteral("https://www.example.com/tariffs");
    return c;
}

// Tests copy this and change only the fields they are about, so a button that goes off can be put
// down to the changed field.
const Customization Shipped = shipped();

} // namespace

// Lets a QVariant carry the struct, which the data table needs for its column and QFETCH for
// reading it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ChargeCustomization)

// The charge page as the user meets it: the operator's codes and pages from the customization
// file, the prepaid account through the modem's USSD session, clicked with real input events.
class tst_ChargePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ussdDialogue_data();
    void ussdDialogue();
    void voucherNeverReachesTheLog();
    void networkSpeaksFirst();
    void modemWithoutUssd();
    void networkDoesNotAnswer();
    void operatorPages_data();
    void operatorPages();
    void customizationChecks_data();
    void customizedValuesAreShownAsText_data();
    void customizedValuesAreShownAsText();
    void customizationChecks();
    void providerCodes_data();
    void providerCodes();
    void anyCode_data();
    void anyCode();

private:
    // The system backend on a mocked ModemManager with one modem, with or without USSD.
    void startSystemModem(bool withUssd = true);
    void startPage(const Customization& customization);
    QPushButton* button(const char* name) const;
    QLineEdit* edit(const char* name) const;
    QString answer() const;
    void settle();
    void setSimOperator(const QString& operatorId);

    // Members are declared so that the page would also be destroyed before the service, and the
    // service before the backend, if cleanup() did not do it.
    std::unique_ptr<MockBus> m_bus;
    std::unique_ptr<PluginLibraryDir> m_pluginDir;
    std::unique_ptr<SystemBackend> m_backend;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<ChargePage> m_page;
};

void tst_ChargePage::initTestCase()
{
    // One bus for all tests. If it cannot be set up, this function fails and QtTest runs none of
    // the test functions.
    m_bus = std::make_unique<MockBus>();
    QVERIFY2(m_bus->error().isEmpty(), qPrintable(m_bus->error()));
}

void tst_ChargePage::init()
{
    // The folder has to exist before startPage() writes the customization file into it.
    m_pluginDir = std::make_unique<PluginLibraryDir>();
    m_dialup = std::make_unique<DialupService>();
    // A short delay instead of none keeps the simulated answers asynchronous, so that a session
    // can be cancelled or waited for. The last wait in ussdDialogue() has to outlast it.
    m_dialup->simulation()->simulatedUssd()->setAnswerDelay(5);
}

void tst_ChargePage::cleanup()
{
    // Users go before what they use: the page holds the service's session, and the service works
    // on the backend handed to it by pointer.
    m_page.reset();
    m_dialup.reset();
    m_backend.reset();
    m_pluginDir.reset();
    // Stopping the mocked service throws away its balance and session state, so each test on it
    // starts at 12.50 EUR again. Tests on the simulation come through here too, without having
    // started it.
    m_bus->stop(Service::ModemManager);
}

void tst_ChargePage::startSystemModem(bool withUssd)
{
    // The order matters: the script looks the modem up by its path, so the modem must have been
    // added before it runs.
    QVERIFY(m_bus->start(Service::ModemManager));
    QVERIFY(m_bus->addModem(QStringLiteral("Harbor Mobile"), 75));
    if (withUssd) {
        // The script keeps the balance in cents: 1250 divided by 100 gives 12 and 50, shown as
        // 12.50. *100# splits into one part and gets balance and menu, leaving state 3, waiting
        // for the user. *101*123456789012# splits into two, and a second part of 12 to 16
        // characters adds 1500. A code that does not begin with *1 is refused, and so is Initiate
        // unless the state is 1, idle.
        QVERIFY(m_bus->run(Service::ModemManager,
            QString::fromLatin1(MockNetwork).arg(MockBus::ModemPath, UssdInterface)));
    }
    // Made only now, so that the backend finds the modem, and its USSD interface if wanted, when
    // it first looks.
    m_backend = std::make_unique<SystemBackend>(QDBusConnection::systemBus());
    QVERIFY(m_dialup->setBackend(m_backend.get()));
    // The backend learns of the modem over the bus, so a page built without this wait could start
    // with no modem.
    QTRY_COMPARE(m_backend->modemPath(), MockBus::ModemPath);
    if (withUssd)
        QTRY_COMPARE(m_backend->ussd()->state(), State::Idle);
}

// The file is written before the page exists, so its first look already finds the wanted values.
// Waiting for the window to be exposed matters for the clicks and for the visibility checks, as a
// child of a hidden window never counts as visible.
void tst_ChargePage::startPage(const Customization& customization)
{
    m_pluginDir->writeFile(
        QLatin1String(CustomizationFile::RelativePath), customizationFile(customization));
    m_page = std::make_unique<ChargePage>(m_dialup.get());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

QPushButton* tst_ChargePage::button(const char* name) const
{
    // Widgets are found by object name; renaming one in the page means renaming it in the tests.
    return m_page->findChild<QPushButton*>(QLatin1String(name));
}

QLineEdit* tst_ChargePage::edit(const char* name) const
{
    return m_page->findChild<QLineEdit*>(QLatin1String(name));
}

QString tst_ChargePage::answer() const
{
    return m_page->findChild<QLabel*>(QStringLiteral("ussdAnswer"))->text();
}

void tst_ChargePage::setSimOperator(const QString& operatorId)
{
    // Changes the SIM's operator on the mocked side, then waits until the backend has heard of it,
    // so that a page started next looks up the codes for this operator.
    QVERIFY(m_bus->setProperty(Service::ModemManager, MockBus::SimPath,
        QStringLiteral("org.freedesktop.ModemManager1.Sim"), QStringLiteral("OperatorIdentifier"),
        operatorId));
    QTRY_COMPARE(m_backend->simOperatorId(), operatorId);
}

// Waits for the network's answer, a refusal or a time-out. It returns at once when no request is
// under way, as after typing a voucher or after input that the page itself turned down. It relies
// on a click making the session Active before the click returns.
void tst_ChargePage::settle()
{
    UssdSession* session = m_page->prepaidPanel()->session();
    QTRY_VERIFY(session->state() != State::Active);
}

void tst_ChargePage::ussdDialogue_data()
{
    // The dialogues are listed once and run against both backends, so the simulation and the
    // mocked network must word their answers alike.
    QTest::addColumn<bool>("system");
    QTest::addColumn<Customization>("customization");
    // balance, voucher=DIGITS, topup, respond=TEXT, cancel
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<State>("state");

    struct Dialogue {
        const char* name;
        Customization customization;
        QStringList steps;
        QString answer;
        State state;
    };
    // *999# is a well-formed code, so the page sends it, but it lies outside the *1 range and the
    // network refuses it.
    Customization unknownCode = Shipped;
    unknownCode.balanceCode = QStringLiteral("*999#");
    const QString menu = QStringLiteral("\n1 Tariff\n2 Balance\n0 End");
    // A top-up adds 15.00 to 12.50, hence 27.50. The voucher 1234567 has seven digits: enough for
    // the page, which asks for six, too few for the network, which wants twelve, so the refusal is
    // the network's. 12*34#567890 is turned down by the page and never sent. Where a new code is
    // sent while the menu waits, the open session must be ended first, since the network takes
    // Initiate only when idle.
    const Dialogue dialogues[] = {
        { "balance", Shipped, { "balance" }, "Your balance is 12.50 EUR." + menu,
            State::WaitingForUser },
        { "top-up with a voucher", Shipped, { "voucher=1234 5678-9012", "topup" },
            "Your account was topped up by 15.00 EUR. Your balance is 27.50 EUR.", State::Idle },
        { "voucher refused by the network", Shipped, { "voucher=1234567", "topup" },
            "The network refused the code.", State::Idle },
        { "balance while the menu waits", Shipped, { "balance", "balance" },
            "Your balance is 12.50 EUR." + menu, State::WaitingForUser },
        { "top-up while the menu waits", Shipped, { "balance", "voucher=123456789012", "topup" },
            "Your account was topped up by 15.00 EUR. Your balance is 27.50 EUR.", State::Idle },
        { "menu answered", Shipped, { "balance", "respond=1" },
            "Your tariff: Prepaid Basic, 0.09 EUR per MB.", State::Idle },
        { "menu answered after a wrong choice", Shipped, { "balance", "respond=7", "respond=2" },
            "Your balance is 12.50 EUR.", State::Idle },
        { "top-up after the balance", Shipped,
            { "balance", "respond=0", "voucher=123456789012", "topup" },
            "Your account was topped up by 15.00 EUR. Your balance is 27.50 EUR.", State::Idle },
        { "cancel", Shipped, { "balance", "cancel" }, "The session was ended.", State::Idle },
        { "balance again after a cancel", Shipped, { "balance", "cancel", "balance" },
            "Your balance is 12.50 EUR." + menu, State::WaitingForUser },
        { "network error", unknownCode, { "balance" }, "The network refused the code.",
            State::Idle },
        { "not a voucher number", Shipped, { "voucher=12*34#567890", "topup" },
            "A voucher number has only digits, at least six of them.", State::Idle },
    };
    for (const bool system : { false, true }) {
        for (const Dialogue& dialogue : dialogues) {
            // Gives row names such as "system: cancel", which tell the two runs of one dialogue
            // apart.
            QTest::addRow("%s: %s", system ? "system" : "simulated", dialogue.name)
                << system << dialogue.customization << dialogue.steps << dialogue.answer
                << dialogue.state;
        }
    }
}

void tst_ChargePage::ussdDialogue()
{
    QFETCH(bool, system);
    QFETCH(Customization, customization);
    QFETCH(QStringList, steps);
    QFETCH(QString, answer);
    QFETCH(State, state);
    if (system)
        startSystemModem();
    // Built after the backend was chosen, so that the panel takes up the session of the right one.
    startPage(customization);
    UssdSession* session = m_page->prepaidPanel()->session();
    QVERIFY(session);
    QCOMPARE(session->state(), State::Idle);

    for (const QString& step : steps) {
        // The part after the first equals sign: "voucher=1234567" gives 1234567, and a step
        // without the sign gives an empty string.
        const QString value = step.section(QLatin1Char('='), 1);
        if (step == QLatin1String("balance")) {
            QVERIFY(button("balanceButton")->isEnabled());
            QTest::mouseClick(button("balanceButton"), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("voucher="))) {
            edit("voucherEdit")->setFocus();
            QTest::keyClicks(edit("voucherEdit"), value);
        } else if (step == QLatin1String("topup")) {
            // Worked out before the click, because the field is emptied once the network takes the
            // voucher. An empty command means that the page refuses the input, and then no call
            // may be expected.
            const QString command = customization.topUpCommand(edit("voucherEdit")->text());
            QTest::mouseClick(button("topUpButton"), Qt::LeftButton);
            // The modem gets the operator's code with the voucher's digits, and only them.
            if (system && !command.isEmpty()) {
                // The call may still be on its way, and after an earlier balance step the last
                // Initiate is *100#, so the comparison is repeated until the new one has arrived.
                QTRY_COMPARE(m_bus->lastCall(Service::ModemManager, MockBus::ModemPath,
                                 QStringLiteral("Initiate")),
                    QVariantList { command });
            }
        } else if (step.startsWith(QLatin1String("respond="))) {
            // A response makes sense only while the network waits for one; a row that responds too
            // early fails here and not at some later text.
            QCOMPARE(session->state(), State::WaitingForUser);
            QVERIFY(edit("ussdResponseEdit")->isEnabled());
            QTest::keyClicks(edit("ussdResponseEdit"), value);
            QTest::mouseClick(button("ussdRespondButton"), Qt::LeftButton);
        } else if (step == QLatin1String("cancel")) {
            QVERIFY(button("ussdCancelButton")->isEnabled());
            QTest::mouseClick(button("ussdCancelButton"), Qt::LeftButton);
        }
        // Each step has to be over before the next, or the following click would meet a session
        // that is still busy.
        settle();
    }
    // A late answer of a cancelled session must not overwrite what the page says.
    QTest::qWait(30);
    // The fetched column hides the method of the same name, hence the explicit this.
    QCOMPARE(this->answer(), answer);
    QCOMPARE(session->state(), state);
    const bool waiting = state == State::WaitingForUser;
    QCOMPARE(edit("ussdResponseEdit")->isEnabled(), waiting);
    QCOMPARE(button("ussdCancelButton")->isEnabled(), waiting);
    // A menu that waits does not hold the buttons, and the page says what waits.
    QVERIFY(button("balanceButton")->isEnabled());
    QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("ussdWaiting"))->isVisible(), waiting);
    // A top-up that the network took leaves no trace of the voucher in the page; one that it
    // refused stays, marked, to be mended.
    const QString sent = steps.filter(QStringLiteral("voucher=")).value(0).section('=', 1);
    // Tells the network's refusal from the page's own. A seven-digit voucher refused by the
    // network stays in the field as typed; one that was taken leaves it empty; one the page turned
    // down is left out of the check below.
    const bool refused = answer == UssdSession::refusedText();
    if (steps.contains(QStringLiteral("topup")) && !answer.startsWith(QLatin1String("A voucher")))
        QCOMPARE(edit("voucherEdit")->text(), refused ? sent : QString());
    // The mark is an action inside the field, there only when the network refused a top-up. A
    // refused balance code gives the same answer text but must not mark the voucher, so the steps
    // are asked as well.
    QCOMPARE(edit("voucherEdit")
                 ->actions()
                 .contains(m_page->findChild<QAction*>(QStringLiteral("voucherMark"))),
        refused && steps.contains(QStringLiteral("topup")));
}

void tst_ChargePage::voucherNeverReachesTheLog()
{
    const QString voucher = QStringLiteral("987654321098");
    // Capturing starts before the page is built, so what is logged while building, typing and
    // sending is all looked through.
    TraceCapture capture;
    startPage(Shipped);
    edit("voucherEdit")->setFocus();
    QTest::keyClicks(edit("voucherEdit"), voucher);
    QTest::mouseClick(button("topUpButton"), Qt::LeftButton);
    settle();
    // Proves that the top-up really went through, 12.50 plus 15.00; without a sent voucher its
    // absence from the log would mean nothing.
    QVERIFY(answer().contains(QLatin1String("27.50")));
    for (const QString& line : capture.texts())
        QVERIFY2(!line.contains(voucher), qPrintable(line));
    // Gone from the field, and not to be brought back with Ctrl+Z either.
    QVERIFY(edit("voucherEdit")->text().isEmpty());
    QVERIFY(!edit("voucherEdit")->isUndoAvailable());
}

void tst_ChargePage::operatorPages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    // Empty means that no tool tip may be there. A text with a placeholder is filled with the
    // item's id, as the row serves two items; any other text must appear as it is.
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("https") << QStringLiteral("https://shop.example.net/top-up") << true
                           << QString();
    QTest::newRow("http") << QStringLiteral("http://www.example.com/a?b=c") << true << QString();
    QTest::newRow("missing") << QString() << false << QStringLiteral("(%1)");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false
                          << QStringLiteral("is not a web address");
    QTest::newRow("command") << QStringLiteral("javascript:alert(1)") << false
                             << QStringLiteral("is not a web address");
}

void tst_ChargePage::operatorPages()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QFETCH(QString, toolTip);
    // Both buttons go through the same rows. Only the address under test is replaced, the other
    // keeps its shipped value.
    for (const char* id : { ChargeCustomization::TopUpPageId, ChargeCustomization::TariffPageId }) {
        Customization customization = Shipped;
        const bool topUp = id == ChargeCustomization::TopUpPageId;
        (topUp ? customization.topUpPage : customization.tariffPage) = address;
        startPage(customization);
        // Made anew in each round, so it holds only what this round's click opened.
        UrlRecorder urls;
        QPushButton* pageButton = button(topUp ? "topUpPageButton" : "tariffPageButton");
        QCOMPARE(pageButton->isEnabled(), opens);
        if (toolTip.isEmpty())
            QVERIFY(pageButton->toolTip().isEmpty());
        else
            QVERIFY2(pageButton->toolTip().contains(toolTip.contains(QLatin1String("%1"))
                             ? toolTip.arg(QLatin1String(id))
                             : toolTip),
                qPrintable(pageButton->toolTip()));
        // Clicked even when disabled: the empty list then shows that a refused address is not
        // opened by a real click either.
        QTest::mouseClick(pageButton, Qt::LeftButton);
        QCOMPARE(urls.urls(), opens ? QStringList { address } : QStringList());
        // Otherwise the old page would still be there while startPage() builds the next one.
        m_page.reset();
    }
}

void tst_ChargePage::customizationChecks_data()
{
    QTest::addColumn<QString>("balanceCode");
    QTest::addColumn<QString>("topUpCode");
    QTest::addColumn<bool>("balanceUsable");
    QTest::addColumn<bool>("topUpUsable");
    QTest::addColumn<QString>("toolTip");

    // A usable top-up code has the voucher placeholder exactly once: none and two are both
    // refused, and the tool tip names the placeholder. For a missing code it names the item's id
    // instead. A row spoils one code at most, and the other button has to stay usable.
    QTest::newRow("shipped") << "*100#"
                             << "*101*{voucher}#" << true << true << QString();
    QTest::newRow("balance code missing")
        << QString() << "*101*{voucher}#" << false << true << QStringLiteral("ID_USSD_BALANCE");
    QTest::newRow("top-up code missing")
        << "*100#" << QString() << true << false << QStringLiteral("ID_USSD_TOPUP");
    QTest::newRow("top-up code without the voucher")
        << "*100#"
        << "*101#" << true << false << QStringLiteral("{voucher}");
    QTest::newRow("top-up code with two vouchers")
        << "*100#"
        << "*101*{voucher}*{voucher}#" << true << false << QStringLiteral("{voucher}");
    QTest::newRow("balance code not a code")
        << "call 100"
        << "*101*{voucher}#" << false << true << QStringLiteral("not a USSD code");
}

void tst_ChargePage::customizationChecks()
{
    QFETCH(QString, balanceCode);
    QFETCH(QString, topUpCode);
    QFETCH(bool, balanceUsable);
    QFETCH(bool, topUpUsable);
    QFETCH(QString, toolTip);
    Customization customization = Shipped;
    customization.balanceCode = balanceCode;
    customization.topUpCode = topUpCode;
    startPage(customization);

    QCOMPARE(button("balanceButton")->isEnabled(), balanceUsable);
    QCOMPARE(button("topUpButton")->isEnabled(), topUpUsable);
    // The voucher field follows the top-up button, so nobody types a voucher that could not be
    // sent.
    QCOMPARE(edit("voucherEdit")->isEnabled(), topUpUsable);
    // Picks the one button that the row turns off, or none for the shipped values, where an empty
    // tool tip is expected.
    QPushButton* off = !balanceUsable ? button("balanceButton")
                                      : (!topUpUsable ? button("topUpButton") : nullptr);
    if (off)
        QVERIFY2(off->toolTip().contains(toolTip), qPrintable(off->toolTip()));
    else
        QVERIFY(button("balanceButton")->toolTip().isEmpty());

    // An edited file takes effect the next time the page comes into view.
    m_pluginDir->writeFile(
        QLatin1String(CustomizationFile::RelativePath), customizationFile(Shipped));
    // Hiding and showing the same page is what makes it read the file again. The new values count
    // as soon as show() returns, so nothing is waited for.
    m_page->hide();
    m_page->show();
    QVERIFY(button("balanceButton")->isEnabled());
    QVERIFY(button("topUpButton")->isEnabled());
}

void tst_ChargePage::customizedValuesAreShownAsText_data()
{
    // The shared rows supply the column "text" with values that look like markup.
    ShownText::addMarkupRows();
}

void tst_ChargePage::customizedValuesAreShownAsText()
{
    QFETCH(QString, text);
    Customization customization = Shipped;
    // The same text goes into three items. It is neither a code nor a web address, so all three
    // buttons must be off and say why.
    customization.balanceCode = text;
    customization.topUpCode = text;
    customization.topUpPage = text;
    startPage(customization);

    // Each refused value is named in its tool tip as the file spells it.
    for (const char* name : { "balanceButton", "topUpButton", "topUpPageButton" }) {
        QPushButton* off = button(name);
        QVERIFY(!off->isEnabled());
        // A tool tip decides by itself whether its text is rich text. The comparison is therefore
        // made on the text as shown: a tag in the value has to appear as letters and not act as
        // formatting.
        QVERIFY2(ShownText::of(off->toolTip(), Qt::AutoText).contains(text),
            qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), off->toolTip())));
    }
}

void tst_ChargePage::providerCodes_data()
{
    QTest::addColumn<QString>("operatorId");
    QTest::addColumn<QString>("balanceCode"); // in the customization file
    QTest::addColumn<QString>("topUpCode");
    QTest::addColumn<QString>("balanceSent"); // empty: the button stays off
    QTest::addColumn<QString>("topUpSent");
    QTest::addColumn<QString>("note"); // empty: none shown

    // Each code is chosen on its own: the file's if it has one, else the list's for the SIM's
    // operator. With *109# in the file and no top-up code, *109# is sent for the balance while the
    // top-up comes from the list. The note appears as soon as one of the two is from the list, and
    // not when the file gives both.
    QTest::newRow("26201, the file gives none: both from the list")
        << "26201" << QString() << QString() << "*100#"
        << "*101*123456789012#"
        << "T-Mobile(Telekom)";
    QTest::newRow("the file's balance code wins") << "26201"
                                                  << "*109#" << QString() << "*109#"
                                                  << "*101*123456789012#"
                                                  << "T-Mobile(Telekom)";
    QTest::newRow("the file's codes win") << "26201"
                                          << "*109#"
                                          << "*102*{voucher}#"
                                          << "*109#"
                                          << "*102*123456789012#" << QString();
    QTest::newRow("20801: Orange's codes") << "20801" << QString() << QString() << "#123#"
                                           << "#124*123456789012#"
                                           << "Orange";
    // Neither source has a code here, so both buttons stay off and there is no note to show.
    QTest::newRow("310260: the list has no codes")
        << "310260" << QString() << QString() << QString() << QString() << QString();
}

void tst_ChargePage::providerCodes()
{
    QFETCH(QString, operatorId);
    QFETCH(QString, balanceCode);
    QFETCH(QString, topUpCode);
    QFETCH(QString, balanceSent);
    QFETCH(QString, topUpSent);
    QFETCH(QString, note);

    // The operator is a property of the mocked SIM, so these rows run on the system backend only.
    // It is set before the page starts.
    startSystemModem();
    setSimOperator(operatorId);
    Customization customization = Shipped;
    customization.balanceCode = balanceCode;
    customization.topUpCode = topUpCode;
    startPage(customization);
    auto* noteLabel = m_page->findChild<QLabel*>(QStringLiteral("ussdCodesNote"));
    QVERIFY(noteLabel);
    // The note carries a name taken from the list, which must not be read as markup.
    QCOMPARE(noteLabel->textFormat(), Qt::PlainText);
    if (!note.isEmpty()) {
        // Once the note is there, the list has been read and the buttons below can be judged.
        QTRY_VERIFY(noteLabel->isVisible());
        QVERIFY2(noteLabel->text().contains(note), qPrintable(noteLabel->text()));
    } else {
        // The list is read away from the window: give it the time it would take.
        QTest::qWait(200);
        QVERIFY(!noteLabel->isVisible());
    }
    QCOMPARE(button("balanceButton")->isEnabled(), !balanceSent.isEmpty());
    QCOMPARE(button("topUpButton")->isEnabled(), !topUpSent.isEmpty());
    // Asks the mock anew at each call, so that the repeated comparisons below see a call that
    // arrives late.
    const auto sent = [this] {
        return m_bus->lastCall(
            Service::ModemManager, MockBus::ModemPath, QStringLiteral("Initiate"));
    };
    if (!balanceSent.isEmpty()) {
        QTest::mouseClick(button("balanceButton"), Qt::LeftButton);
        QTRY_COMPARE(sent(), QVariantList { balanceSent });
        settle();
        // *100# and *109# both leave the network's menu open, while the refused #123# ends idle.
        // The open menu is cancelled so that the top-up starts from the same state in each row.
        if (m_page->prepaidPanel()->session()->state() == State::WaitingForUser)
            QTest::mouseClick(button("ussdCancelButton"), Qt::LeftButton);
        // The cancel also travels over the bus, so the idle state is waited for.
        QTRY_COMPARE(m_page->prepaidPanel()->session()->state(), State::Idle);
    }
    if (!topUpSent.isEmpty()) {
        edit("voucherEdit")->setFocus();
        // Typed in groups as printed on a card; the expected codes have the twelve digits without
        // the spaces.
        QTest::keyClicks(edit("voucherEdit"), QStringLiteral("1234 5678 9012"));
        QTest::mouseClick(button("topUpButton"), Qt::LeftButton);
        QTRY_COMPARE(sent(), QVariantList { topUpSent });
        // With the mocked network *102*123456789012# is taken and the field emptied, while
        // #124*123456789012# is refused and the voucher kept.
        settle();
        // Emptied once the network has taken it; the mocked network refuses codes outside its
        // own *1 range, and a refused voucher stays to be mended.
        QCOMPARE(edit("voucherEdit")->text().isEmpty(), topUpSent.startsWith(QLatin1String("*1")));
    }
}

void tst_ChargePage::anyCode_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent"); // empty: refused before the modem
    QTest::addColumn<QString>("answer");

    // As in ussdDialogue(), both backends must give the same result for each typed code.
    for (const bool system : { false, true }) {
        const char* backend = system ? "system" : "simulated";
        QTest::addRow("%s: balance", backend) << system << "*100#"
                                              << "*100#"
                                              << "Your balance is 12.50 EUR.";
        QTest::addRow("%s: top-up typed whole", backend)
            << system << "*101*987654321098#"
            << "*101*987654321098#"
            << "Your account was topped up by 15.00 EUR.";
        // Spaces are dropped wherever they stand, at the ends as well as before the closing sign:
        // " *100 # " goes out as *100#.
        QTest::addRow("%s: spaces dropped", backend) << system << " *100 # "
                                                     << "*100#"
                                                     << "Your balance is 12.50 EUR.";
        QTest::addRow("%s: not a code", backend)
            << system << "*101*98765abc#" << QString() << "A service code has only digits";
    }
}

void tst_ChargePage::anyCode()
{
    QFETCH(bool, system);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, answer);

    if (system)
        startSystemModem();
    // Begins after the mocked modem was set up and before the page is built, so it covers the
    // page's whole life.
    TraceCapture capture;
    startPage(Shipped);
    QLineEdit* field = edit("ussdCodeEdit");
    QVERIFY(field);
    field->setFocus();
    QTest::keyClicks(field, typed);
    QTest::mouseClick(button("ussdCodeButton"), Qt::LeftButton);
    // Returns at once for a code that the page refuses, as no session was started.
    settle();
    // Only a part is compared, because the menu or the new balance follows in the full answer.
    QVERIFY2(this->answer().contains(answer), qPrintable(this->answer()));
    if (sent.isEmpty()) {
        // Kept to be mended, and said to be wrong without being repeated.
        QCOMPARE(field->text(), typed);
        QVERIFY(!this->answer().contains(typed));
        // What follows is about codes that were sent, so a refused one ends here.
        return;
    }
    if (system) {
        // The session has settled, so the call was already answered and need not be waited for.
        QCOMPARE(
            m_bus->lastCall(Service::ModemManager, MockBus::ModemPath, QStringLiteral("Initiate")),
            QVariantList { sent });
    }
    // Gone from the field and its undo history, and never in the log or the answer.
    QVERIFY(field->text().isEmpty());
    QVERIFY(!field->isUndoAvailable());
    QVERIFY(!this->answer().contains(sent));
    // The first and last characters are cut off, so a log line is caught even if it has the digits
    // without the signs: *101*987654321098# is looked for as 101*987654321098. For *100# this
    // means that no captured line may contain 100 at all.
    for (const QString& line : capture.texts())
        QVERIFY2(!line.contains(sent.mid(1, sent.size() - 2)), qPrintable(line));
}

void tst_ChargePage::networkSpeaksFirst()
{
    startSystemModem();
    startPage(Shipped);
    // Plays the network's part by changing a property on the mocked modem; the page can learn of
    // it only through the backend.
    const auto setUssd = [this](const char* name, const QVariant& value) {
        QVERIFY(m_bus->setProperty(
            Service::ModemManager, MockBus::ModemPath, UssdInterface, QLatin1String(name), value));
    };

    setUssd("NetworkNotification", QStringLiteral("Your data bundle ends tomorrow."));
    QTRY_COMPARE(answer(), QStringLiteral("Your data bundle ends tomorrow."));
    // A notification is only news: it is shown, but opens no session and asks for no answer.
    QCOMPARE(m_page->prepaidPanel()->session()->state(), State::Idle);

    // A request waits for the user's answer, which goes back with Respond.
    setUssd("State", 3u);
    // The state is set to 3, waiting for the user, before the text arrives; the mocked Respond
    // refuses an answer in any other state. It is unsigned because the property is.
    setUssd("NetworkRequest", QStringLiteral("Renew the bundle? 1 Yes 2 No"));
    QTRY_COMPARE(answer(), QStringLiteral("Renew the bundle? 1 Yes 2 No"));
    // Text and state are separate property changes, so the field is waited for on its own.
    QTRY_VERIFY(edit("ussdResponseEdit")->isEnabled());
    QVERIFY(m_page->findChild<QLabel*>(QStringLiteral("ussdWaiting"))->isVisible());
    QTest::keyClicks(edit("ussdResponseEdit"), QStringLiteral("0"));
    QTest::mouseClick(button("ussdRespondButton"), Qt::LeftButton);
    settle();
    // The script takes 0 as the choice that ends the dialogue and goes back to idle, whatever the
    // question was.
    QCOMPARE(answer(), QStringLiteral("Thank you. Goodbye."));
    QCOMPARE(m_bus->lastCall(Service::ModemManager, MockBus::ModemPath, QStringLiteral("Respond")),
        QVariantList { QStringLiteral("0") });
    QVERIFY(button("balanceButton")->isEnabled());
}

void tst_ChargePage::modemWithoutUssd()
{
    // Leaves the script out, so the modem lacks the USSD interface when the backend and the page
    // first see it.
    startSystemModem(false);
    startPage(Shipped);
    QTRY_VERIFY(m_backend->isSettled());
    // GetAll on the interface it lacks must have come back before the buttons are judged.
    QTest::qWait(100);
    // Unavailable is a state of its own, apart from Idle: the session object exists, but nothing
    // can be sent.
    QCOMPARE(m_page->prepaidPanel()->session()->state(), State::Unavailable);
    QVERIFY(!button("balanceButton")->isEnabled());
    QCOMPARE(button("balanceButton")->toolTip(),
        QStringLiteral("The modem cannot send codes to the network."));
    QVERIFY(!button("topUpButton")->isEnabled());

    // ModemManager adds the interface once the modem is set up.
    QVERIFY(m_bus->run(Service::ModemManager,
        QString::fromLatin1(MockNetwork).arg(MockBus::ModemPath, UssdInterface)
            + QStringLiteral("self.EmitSignal('org.freedesktop.DBus.ObjectManager', "
                             "'InterfacesAdded', 'oa{sa{sv}}', [dbus.ObjectPath('%1'), "
                             "{U: modem.GetAll(U)}])\n")
                  .arg(MockBus::ModemPath)));
    // The announcement carries the interface's properties, read with the names U and modem that
    // the first part of the script defined, so both parts are run as one. The page has to pick the
    // change up while it stays in view, and the reason must leave the tool tip again.
    QTRY_VERIFY(button("balanceButton")->isEnabled());
    QVERIFY(button("balanceButton")->toolTip().isEmpty());
}

void tst_ChargePage::networkDoesNotAnswer()
{
    startSystemModem();
    // The limits belong to the system's session only, hence the cast. They are kept low so that
    // the call fails within the five seconds for which settle() waits by default.
    qobject_cast<SystemUssd*>(m_backend->ussd())->setCallTimeouts(2000, 300);
    startPage(Shipped);
    // Paused only after the page is up, so the request from the click is what goes unanswered.
    m_bus->pause(Service::ModemManager);
    QTest::mouseClick(button("balanceButton"), Qt::LeftButton);
    // Compared right after the click, before any answer could be handled: the page must say at
    // once that it is asking.
    QCOMPARE(answer(), QStringLiteral("Asking the network…"));
    QVERIFY(button("ussdCancelButton")->isEnabled());
    settle();
    // Resumed before the checks, because a failing one leaves the function and cleanup() would
    // then have to stop a paused service.
    m_bus->resume(Service::ModemManager);
    QCOMPARE(answer(), QStringLiteral("The network did not answer in time."));
    // After a time-out the session is idle again and not stuck, so the user can simply try once
    // more.
    QCOMPARE(m_page->prepaidPanel()->session()->state(), State::Idle);
    QVERIFY(button("balanceButton")->isEnabled());
}

QTEST_MAIN(tst_ChargePage)
#include "tst_ChargePage.moc"
