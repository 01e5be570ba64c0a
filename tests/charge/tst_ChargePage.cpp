#include "ChargeCustomization.h"
#include "ChargePage.h"
#include "DialupService.h"
#include "PluginLibraryDir.h"
#include "PrepaidPanel.h"
#include "TraceCapture.h"
#include "UrlRecorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using State = UssdSession::State;

namespace {

struct Customization {
    QString balanceCode;
    QString topUpCode;
    QString topUpPage;
    QString tariffPage;
};

QByteArray customizationFile(const Customization& c)
{
    QByteArray items;
    const auto item = [&items](const char* id, const QString& value) {
        if (!value.isNull())
            items += "<item name=\"" + QByteArray(id) + "\" value=\""
                + value.toHtmlEscaped().toUtf8() + "\"/>\n";
    };
    item("ID_3GWEBSITE", QStringLiteral("https://www.example.com/3g"));
    item(ChargeCustomization::BalanceCodeId, c.balanceCode);
    item(ChargeCustomization::TopUpCodeId, c.topUpCode);
    item(ChargeCustomization::TopUpPageId, c.topUpPage);
    item(ChargeCustomization::TariffPageId, c.tariffPage);
    return "<qeltdoc><customize_Info>\n" + items + "</customize_Info></qeltdoc>\n";
}

const Customization Shipped = { QStringLiteral("*100#"), QStringLiteral("*101*{voucher}#"),
    QStringLiteral("https://shop.example.net/top-up"),
    QStringLiteral("https://www.example.com/tariffs") };

} // namespace

Q_DECLARE_METATYPE(Customization)

// The charge page as the user meets it: the operator's codes and pages from the customization
// file, the prepaid account through the modem's USSD session, clicked with real input events.
class tst_ChargePage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ussdDialogue_data();
    void ussdDialogue();
    void voucherNeverReachesTheLog();
    void operatorPages_data();
    void operatorPages();
    void customizationChecks_data();
    void customizationChecks();

private:
    void startPage(const Customization& customization);
    QPushButton* button(const char* name) const;
    QLineEdit* edit(const char* name) const;
    QString answer() const;
    void settle();

    std::unique_ptr<PluginLibraryDir> m_pluginDir;
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<ChargePage> m_page;
};

void tst_ChargePage::init()
{
    m_pluginDir = std::make_unique<PluginLibraryDir>();
    m_dialup = std::make_unique<DialupService>();
    m_dialup->simulation()->simulatedUssd()->setAnswerDelay(5);
}

void tst_ChargePage::cleanup()
{
    m_page.reset();
    m_dialup.reset();
    m_pluginDir.reset();
}

void tst_ChargePage::startPage(const Customization& customization)
{
    m_pluginDir->writeFile(QStringLiteral("plugins/ZelnorMainPanelPlugin/StandardConfigParse.xml"),
        customizationFile(customization));
    m_page = std::make_unique<ChargePage>(m_dialup.get());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

QPushButton* tst_ChargePage::button(const char* name) const
{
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

void tst_ChargePage::settle()
{
    UssdSession* session = m_page->prepaidPanel()->session();
    QTRY_VERIFY(session->state() != State::Active);
}

void tst_ChargePage::ussdDialogue_data()
{
    QTest::addColumn<Customization>("customization");
    // balance, voucher=DIGITS, topup, respond=TEXT, cancel
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<State>("state");

    const QString menu = QStringLiteral("\n1 Tariff\n2 Balance\n0 End");
    QTest::newRow("balance") << Shipped << QStringList { "balance" }
                             << QStringLiteral("Your balance is 12.50 EUR.") + menu
                             << State::WaitingForUser;
    QTest::newRow("top-up with a voucher")
        << Shipped << QStringList { "voucher=1234 5678-9012", "topup" }
        << QStringLiteral("Your account was topped up by 15.00 EUR. Your balance is 27.50 EUR.")
        << State::Idle;
    QTest::newRow("voucher refused by the network")
        << Shipped << QStringList { "voucher=1234567", "topup" }
        << QStringLiteral("The voucher number is not valid.") << State::Idle;
    QTest::newRow("menu answered")
        << Shipped << QStringList { "balance", "respond=1" }
        << QStringLiteral("Your tariff: Prepaid Basic, 0.09 EUR per MB.") << State::Idle;
    QTest::newRow("menu answered after a wrong choice")
        << Shipped << QStringList { "balance", "respond=7", "respond=2" }
        << QStringLiteral("Your balance is 12.50 EUR.") << State::Idle;
    QTest::newRow("cancel") << Shipped << QStringList { "balance", "cancel" }
                            << QStringLiteral("The session was ended.") << State::Idle;
    Customization unknown = Shipped;
    unknown.balanceCode = QStringLiteral("*999#");
    QTest::newRow("network error")
        << unknown << QStringList { "balance" } << QStringLiteral("The network refused the code.")
        << State::Idle;
    QTest::newRow("not a voucher number")
        << Shipped << QStringList { "voucher=12*34#567890", "topup" }
        << QStringLiteral("A voucher number has only digits, at least six of them.") << State::Idle;
}

void tst_ChargePage::ussdDialogue()
{
    QFETCH(Customization, customization);
    QFETCH(QStringList, steps);
    QFETCH(QString, answer);
    QFETCH(State, state);
    startPage(customization);
    UssdSession* session = m_page->prepaidPanel()->session();
    QVERIFY(session);
    QCOMPARE(session->state(), State::Idle);

    for (const QString& step : steps) {
        const QString value = step.section(QLatin1Char('='), 1);
        if (step == QLatin1String("balance")) {
            QVERIFY(button("balanceButton")->isEnabled());
            QTest::mouseClick(button("balanceButton"), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("voucher="))) {
            edit("voucherEdit")->setFocus();
            QTest::keyClicks(edit("voucherEdit"), value);
        } else if (step == QLatin1String("topup")) {
            QTest::mouseClick(button("topUpButton"), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("respond="))) {
            QCOMPARE(session->state(), State::WaitingForUser);
            QVERIFY(edit("ussdResponseEdit")->isEnabled());
            QTest::keyClicks(edit("ussdResponseEdit"), value);
            QTest::mouseClick(button("ussdRespondButton"), Qt::LeftButton);
        } else if (step == QLatin1String("cancel")) {
            QVERIFY(button("ussdCancelButton")->isEnabled());
            QTest::mouseClick(button("ussdCancelButton"), Qt::LeftButton);
        }
        settle();
    }
    // A late answer of a cancelled session must not overwrite what the page says.
    QTest::qWait(30);
    QCOMPARE(this->answer(), answer);
    QCOMPARE(session->state(), state);
    const bool waiting = state == State::WaitingForUser;
    QCOMPARE(edit("ussdResponseEdit")->isEnabled(), waiting);
    QCOMPARE(button("ussdCancelButton")->isEnabled(), waiting);
    QCOMPARE(button("balanceButton")->isEnabled(), !waiting);
    // A top-up that was sent leaves no trace of the voucher in the page.
    if (steps.contains(QStringLiteral("topup")) && !answer.startsWith(QLatin1String("A voucher")))
        QVERIFY(edit("voucherEdit")->text().isEmpty());
}

void tst_ChargePage::voucherNeverReachesTheLog()
{
    const QString voucher = QStringLiteral("987654321098");
    TraceCapture capture;
    startPage(Shipped);
    edit("voucherEdit")->setFocus();
    QTest::keyClicks(edit("voucherEdit"), voucher);
    QTest::mouseClick(button("topUpButton"), Qt::LeftButton);
    settle();
    QVERIFY(answer().contains(QLatin1String("27.50")));
    for (const QString& line : capture.texts())
        QVERIFY2(!line.contains(voucher), qPrintable(line));
    QVERIFY(edit("voucherEdit")->text().isEmpty());
}

void tst_ChargePage::operatorPages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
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
    for (const char* id : { ChargeCustomization::TopUpPageId, ChargeCustomization::TariffPageId }) {
        Customization customization = Shipped;
        const bool topUp = id == ChargeCustomization::TopUpPageId;
        (topUp ? customization.topUpPage : customization.tariffPage) = address;
        startPage(customization);
        UrlRecorder urls;
        QPushButton* pageButton = button(topUp ? "topUpPageButton" : "tariffPageButton");
        QCOMPARE(pageButton->isEnabled(), opens);
        QVERIFY2(pageButton->toolTip().contains(toolTip.arg(QLatin1String(id))),
            qPrintable(pageButton->toolTip()));
        QTest::mouseClick(pageButton, Qt::LeftButton);
        QCOMPARE(urls.urls(), opens ? QStringList { address } : QStringList());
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
    QCOMPARE(edit("voucherEdit")->isEnabled(), topUpUsable);
    QPushButton* off = !balanceUsable ? button("balanceButton")
                                      : (!topUpUsable ? button("topUpButton") : nullptr);
    if (off)
        QVERIFY2(off->toolTip().contains(toolTip), qPrintable(off->toolTip()));
    else
        QVERIFY(button("balanceButton")->toolTip().isEmpty());

    // An edited file takes effect the next time the page comes into view.
    m_pluginDir->writeFile(QStringLiteral("plugins/ZelnorMainPanelPlugin/StandardConfigParse.xml"),
        customizationFile(Shipped));
    m_page->hide();
    m_page->show();
    QVERIFY(button("balanceButton")->isEnabled());
    QVERIFY(button("topUpButton")->isEnabled());
}

QTEST_MAIN(tst_ChargePage)
#include "tst_ChargePage.moc"
