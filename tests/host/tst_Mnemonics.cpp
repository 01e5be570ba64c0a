/*
 * Starts the host once per language with a simulated modem and its own plugin directory, then
 * walks its pages, settings tabs, menus and dialogs looking for Alt letters used twice. Each place
 * is scanned into a map from letter to texts, the map is turned into a description of its clashes,
 * and the descriptions are gathered so that the row fails once, at its end, with the whole list.
 * The menu bar's letters are counted again with each page, since both are reachable together.
 */
#include "Host.h"
#include "connection/UnlockDialog.h"
#include "pages/settings/ProfileDialog.h"
#include "pages/settings/SettingsPage.h"
#include "process/LanguageManager.h"
#include "services/MainToolbarService.h"
#include "window/MainWindow.h"
#include "window/ModulePage.h"

#include "PluginLibraryDir.h"

#include <ConnectionProfile.h>

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// The letter after a single & in text, lower case; null without one.
QChar mnemonic(const QString& text)
{
    // A doubled && is a literal ampersand and is skipped whole, and a & at the very end has no
    // letter. In "R&&D &Open" the pair at 1 and 2 is passed over and the result is 'o'.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// Which texts use each letter.
using Uses = std::map<QChar, QStringList>;

// Texts without a mnemonic are dropped. Equal texts are kept twice, so two controls with the same
// label count as a clash.
void note(Uses& uses, const QString& text)
{
    const QChar letter = mnemonic(text);
    if (!letter.isNull())
        uses[letter].append(text);
}

// Empty when no letter has two texts. With c for "&Connect" and "&Cancel" and h for "&Help" it
// gives "&Connect / &Cancel (taken: ch)", the letters in map order.
QString clashes(const Uses& uses)
{
    QStringList found;
    for (const auto& [letter, texts] : uses) {
        if (texts.size() > 1)
            found.append(texts.join(QLatin1String(" / ")));
    }
    if (found.isEmpty())
        return QString();
    // The letters taken, to choose a free one from.
    QString taken;
    for (const auto& use : uses)
        taken.append(use.first);
    return found.join(QLatin1String("; ")) + QLatin1String(" (taken: ") + taken + QLatin1Char(')');
}

// What Alt+letter reaches in window as it is shown: the menu bar's titles and the visible
// buttons, buddied labels, group boxes and tab bars.
Uses windowUses(QWidget* window)
{
    Uses uses;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* action : main->menuBar()->actions())
            note(uses, action->text());
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo rules out widgets on hidden pages of the window; the window() test leaves
        // out children that are windows of their own, such as menus and dialogs, whose letters do
        // not compete with these.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(uses, button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            note(uses, label->text());
        else if (auto* box = qobject_cast<QGroupBox*>(widget); box && box->isCheckable())
            note(uses, box->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                note(uses, tabs->tabText(tab));
        }
    }
    return uses;
}

} // namespace

// No two entries one Alt+letter away from each other, in any language: the menu bar with each
// page (and each settings tab), every menu, and the dialogs.
class tst_Mnemonics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after each row, also when a check in noClashes returned early, so no host survives into
    // the next language.
    void cleanup();
    void noClashes_data();
    void noClashes();

private:
    std::unique_ptr<PluginLibraryDir> m_libraryDir;
    std::unique_ptr<Host> m_host;
};

void tst_Mnemonics::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Mnemonics::cleanup()
{
    // The host goes first, since it was started with the path of m_libraryDir.
    m_host.reset();
    m_libraryDir.reset();
}

void tst_Mnemonics::noClashes_data()
{
    QTest::addColumn<QString>("language");
    for (const LanguageManager::Language& language : LanguageManager::languages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void tst_Mnemonics::noClashes()
{
    QFETCH(QString, language);
    // Settings stored by an earlier row or run would otherwise carry over into this host.
    QSettings(QStringLiteral("dialharbor"), QStringLiteral("dialharbor")).clear();
    m_libraryDir = std::make_unique<PluginLibraryDir>();
    const QString plugins = m_libraryDir->path() + QStringLiteral("/plugins");
    QVERIFY(QDir().mkpath(plugins + QStringLiteral("/ZelnorMainPanelPlugin")));
    QVERIFY(QDir().mkpath(plugins + QStringLiteral("/LanguageChangePlugin")));
    QVERIFY(QFile::link(QStringLiteral(PLUGIN_FILE),
        plugins + QStringLiteral("/ZelnorMainPanelPlugin/ZelnorMainPanelPlugin.so")));
    QVERIFY(QFile::copy(QStringLiteral(SHIPPED_MENU_FILE),
        plugins + QStringLiteral("/LanguageChangePlugin/Config.xml")));
    HostOptions options;
    options.translationsPath = QStringLiteral(TRANSLATIONS_DIR);
    options.pluginPath = m_libraryDir->path();
    options.language = language;
    options.modem = QStringLiteral("simulated");
    m_host = std::make_unique<Host>(options);
    QVERIFY2(m_host->start(), qPrintable(m_host->errorString()));
    m_host->show();
    MainWindow* window = m_host->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QStringList found;
    // Gathers clashes instead of failing at the first, so one run names them all for the language.
    const auto check = [&found](const QString& where, const Uses& uses) {
        const QString clash = clashes(uses);
        if (!clash.isEmpty())
            found.append(where + QLatin1String(": ") + clash);
    };
    check(QStringLiteral("Home"), windowUses(window));
    for (const ModuleCatalog::Module module : ModuleCatalog::modules()) {
        m_host->mainToolbar()->showModule(module);
        m_host->mainToolbar()->page(module)->ensureContent();
        QCoreApplication::processEvents();
        check(ModuleCatalog::objectName(module), windowUses(window));
    }
    SettingsPage* settings = m_host->settingsPage();
    // The settings page must be the one shown, or isVisibleTo would rule out its widgets on each
    // tab.
    m_host->mainToolbar()->showModule(ModuleCatalog::Module::Settings);
    for (const SettingsPage::Tab tab : { SettingsPage::Tab::Profiles, SettingsPage::Tab::Network,
             SettingsPage::Tab::SimPin, SettingsPage::Tab::General }) {
        settings->showTab(tab);
        QCoreApplication::processEvents();
        check(QLatin1String(QMetaEnum::fromType<SettingsPage::Tab>().valueToKey(int(tab))),
            windowUses(window));
    }
    // Each menu gets its own map, because an open menu matches letters against its own entries
    // only. Submenus are found too, as the search is recursive.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        Uses uses;
        for (QAction* action : menu->actions()) {
            if (action->isVisible())
                note(uses, action->text());
        }
        check(menu->title().isEmpty() ? menu->objectName() : menu->title(), uses);
    }

    ConnectionProfile profile;
    profile.name = QStringLiteral("Work");
    profile.user = QStringLiteral("alice");
    // Shown without exec, so the test goes on while the dialog is up. Being a local, it is
    // destroyed before cleanup releases the host and its window.
    ProfileDialog profileDialog(profile, {}, window);
    profileDialog.show();
    check(QStringLiteral("ProfileDialog"), windowUses(&profileDialog));
    for (const ModemBackend::Unlock kind :
        { ModemBackend::Unlock::Pin, ModemBackend::Unlock::Puk }) {
        UnlockDialog unlock(kind, 3, false, window);
        unlock.show();
        check(QStringLiteral("UnlockDialog"), windowUses(&unlock));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Mnemonics)
#include "tst_Mnemonics.moc"
