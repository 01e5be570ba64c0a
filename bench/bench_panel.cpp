// The panel's own work against the bare Qt calls it is made of: Init and ShowWindow against the
// same widgets and layouts built by hand, and a language change against the bare setText calls.

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <memory>

#include <plugin/HelpMenu.h>
#include <plugin/PanelNames.h>
#include <plugin/PluginInterfaces.h>

#include <PanelFixture.h>
#include <TestMenus.h>

#include "CountedSection.h"
#include "HostTables.h"

namespace {

// Context and key of the six captions, in the panel's order, and of the menu's entries.
const char* const CaptionTexts[][2] = { { StringTableName::Panel, "IDS_MODULE_NAME_CONNECT" },
    { StringTableName::Sms, "IDS_PLUGIN_NAME" }, { StringTableName::Phonebook, "IDS_PLUGIN_NAME" },
    { StringTableName::Charge, "IDS_PLUGIN_NAME" },
    { StringTableName::Settings, "IDS_PLUGIN_NAME" },
    { StringTableName::Panel, "IDS_MODULE_NAME_HELP" } };
const char* const MenuContext = HelpMenu::PluginName;
const char* const MenuKeys[] = { "IDS_MENU_HELPTOPICS", "IDS_MENU_3GHOMESITE",
    "IDS_MENU_ONLINESALESOFFICE", "IDS_TREE_CHECKNOW", "IDS_TREE_SETTINGS" };

// Every text the panel shows, in the current language: the six captions, then the menu's.
QStringList currentTexts()
{
    QStringList texts;
    for (const auto& caption : CaptionTexts)
        texts.append(QCoreApplication::translate(caption[0], caption[1]));
    for (const char* key : MenuKeys)
        texts.append(QCoreApplication::translate(MenuContext, key));
    return texts;
}

// The shipped help menu description; the host's own string tables (a HostTables object) in place
// of the test translator.
PanelOptions hostOptions()
{
    PanelOptions options;
    options.menuDescription = TestMenus::shipped();
    options.language.clear();
    return options;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Only the calls between the clock's readings count: setting up a fresh plugin object and
// tearing the panel down again are the host's business, not the panel's.
void initAndShowWindow(benchmark::State& state)
{
    HostTables tables;
    PanelFixture bench(hostOptions());
    if (!tables.isLoaded() || !bench.showWindow()) {
        state.SkipWithError("the host's string tables are not built");
        return;
    }
    QRect rect(0, 0, 640, 480);
    for (auto _ : state) {
        // A fresh plugin object: Init runs once per object.
        IUIPlugin* ui = bench.ui();
        const Clock::time_point start = Clock::now();
        {
            const CountedSection counted;
            benchmark::DoNotOptimize(ui->Init());
            benchmark::DoNotOptimize(ui->ShowWindow(bench.window(), rect));
        }
        state.SetIterationTime(seconds(start));

        ui->OnDestroy();
        delete bench.mainFrameWindow();
        delete bench.plugin().instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The panel's widgets, layouts and button group as Init and ShowWindow leave them, built with the
// same calls but without names, translations, guards, traces or services.
QWidget* buildPanelByHand(QWidget* host, QButtonGroup& group, const QStringList& texts)
{
    auto* mainFrame = new QWidget;
    auto* leftFrame = new QWidget;
    auto* rightFrame = new QWidget;
    auto* mainLayout = new QHBoxLayout;
    auto* leftLayout = new QHBoxLayout;
    auto* rightLayout = new QVBoxLayout;
    auto* logo = new QLabel;

    mainLayout->addWidget(leftFrame);
    mainLayout->addWidget(rightFrame);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainFrame->setLayout(mainLayout);
    leftLayout->addWidget(logo, 0, Qt::AlignRight | Qt::AlignVCenter);
    leftLayout->setAlignment(Qt::AlignRight);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftFrame->setLayout(leftLayout);
    rightLayout->addSpacing(25);

    for (int id = 0; id < 6; ++id) {
        auto* entry = new QWidget;
        auto* space = new QWidget;
        auto* button = new QPushButton;
        auto* entryLayout = new QHBoxLayout;
        // The module button's face: a caption right of a 35-pixel strip.
        auto* caption = new QLabel;
        auto* buttonLayout = new QHBoxLayout;
        caption->setContentsMargins(0, 0, 0, 0);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        buttonLayout->addSpacerItem(new QSpacerItem(35, 10));
        buttonLayout->addWidget(caption, 2);
        buttonLayout->setSpacing(0);
        buttonLayout->setContentsMargins(0, 0, 0, 0);
        button->setLayout(buttonLayout);
        button->setFocusPolicy(Qt::NoFocus);
        caption->setText(texts.at(id));

        entryLayout->addWidget(space);
        entryLayout->addWidget(button);
        entryLayout->setAlignment(Qt::AlignLeft);
        entryLayout->setSpacing(0);
        entryLayout->setContentsMargins(0, 0, 0, 0);
        entry->setLayout(entryLayout);
        rightLayout->addWidget(entry);
        group.addButton(button, id);
    }
    rightLayout->setSpacing(13);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rightFrame->setLayout(rightLayout);
    QObject::connect(&group, &QButtonGroup::idClicked, &group, [](int) {});

    logo->setVisible(false);
    mainFrame->setParent(host);
    mainFrame->resize(640, 480);
    mainFrame->move(0, 0);
    mainFrame->setContentsMargins(7, 0, 7, 7);
    mainFrame->setAttribute(Qt::WA_MouseTracking, true);
    mainFrame->setVisible(true);
    return mainFrame;
}

void widgetsByHand(benchmark::State& state)
{
    HostTables tables;
    PanelFixture bench(hostOptions());
    if (!tables.isLoaded() || !bench.showWindow()) {
        state.SkipWithError("the host's string tables are not built");
        return;
    }
    const QStringList texts = currentTexts();
    for (auto _ : state) {
        // The same untimed set-up and teardown as around Init and ShowWindow: a fresh plugin
        // object, whose constructor loads the update library (probing the library path, which
        // leaves the caches cold), deleted again afterwards.
        benchmark::DoNotOptimize(bench.ui());
        auto group = std::make_unique<QButtonGroup>();
        const Clock::time_point start = Clock::now();
        QWidget* panel = nullptr;
        {
            const CountedSection counted;
            panel = buildPanelByHand(bench.window(), *group, texts);
        }
        state.SetIterationTime(seconds(start));

        delete panel;
        group.reset();
        delete bench.plugin().instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

enum Notification : unsigned int { LanguageChanged = 1024 };

// The host switches its string table, then tells the panel; only the telling counts.
void notifyLanguageChange(benchmark::State& state)
{
    HostTables tables;
    PanelFixture panel(hostOptions());
    if (!tables.isLoaded() || !panel.show()) {
        state.SkipWithError("the panel did not come up");
        return;
    }
    INotify* notify = panel.notify();
    for (auto _ : state) {
        tables.switchLanguage();
        const Clock::time_point start = Clock::now();
        {
            const CountedSection counted;
            notify->Notify(LanguageChanged, 0, 0);
        }
        state.SetIterationTime(seconds(start));
    }
}

// A shown panel with the host's string tables, and its six caption labels and five menu entries.
struct ShownCaptions {
    HostTables tables;
    PanelFixture panel { hostOptions() };
    QList<QLabel*> labels;
    QList<QAction*> actions;

    // False, with the benchmark skipped, when the panel or one of its captions is missing.
    bool ready(benchmark::State& state)
    {
        if (!tables.isLoaded() || !panel.show()) {
            state.SkipWithError("the panel did not come up");
            return false;
        }
        for (const char* name : { "DailupButton", "SMSButton", "PBButton", "ChargeButton",
                 "SettingButton", "HelpButton" }) {
            auto* button = panel.find<QPushButton>(
                QStringLiteral("ZelnorMainPanelPlugin_") + QLatin1String(name));
            labels.append(button ? button->findChild<QLabel*>() : nullptr);
        }
        actions = panel.helpActions();
        if (labels.contains(nullptr) || actions.size() != int(std::size(MenuKeys))) {
            state.SkipWithError("the panel's captions or menu entries were not found");
            return false;
        }
        return true;
    }
};

// The same texts set straight on the panel's six caption labels and the menu's five actions.
void setTextByHand(benchmark::State& state)
{
    ShownCaptions captions;
    if (!captions.ready(state))
        return;
    HostTables& tables = captions.tables;
    const QList<QLabel*>& labels = captions.labels;
    const QList<QAction*>& actions = captions.actions;
    QStringList texts[2];
    for (QStringList& languageTexts : texts) {
        tables.switchLanguage();
        languageTexts = currentTexts();
    }

    for (auto _ : state) {
        tables.switchLanguage();
        const QStringList& current = texts[tables.language()];
        const Clock::time_point start = Clock::now();
        {
            const CountedSection counted;
            for (int i = 0; i < labels.size(); ++i)
                labels.at(i)->setText(current.at(i));
            for (int i = 0; i < actions.size(); ++i)
                actions.at(i)->setText(current.at(labels.size() + i));
        }
        state.SetIterationTime(seconds(start));
    }
}

// What a language change cannot do without: look up the eleven texts afresh through the host's
// translator (a cache would keep stale captions when the host swaps its tables), set them, and
// give each module button its caption as accessible name.
void translateAndSetTextByHand(benchmark::State& state)
{
    ShownCaptions captions;
    if (!captions.ready(state))
        return;
    HostTables& tables = captions.tables;
    const QList<QLabel*>& labels = captions.labels;
    const QList<QAction*>& actions = captions.actions;

    for (auto _ : state) {
        tables.switchLanguage();
        const Clock::time_point start = Clock::now();
        {
            const CountedSection counted;
            for (int i = 0; i < labels.size(); ++i) {
                const QString text
                    = QCoreApplication::translate(CaptionTexts[i][0], CaptionTexts[i][1]);
                labels.at(i)->setText(text);
                // The button carries its caption as its accessible name.
                labels.at(i)->parentWidget()->setAccessibleName(text);
            }
            for (int i = 0; i < actions.size(); ++i)
                actions.at(i)->setText(QCoreApplication::translate(MenuContext, MenuKeys[i]));
        }
        state.SetIterationTime(seconds(start));
    }
}

} // namespace

BENCHMARK(initAndShowWindow)
    ->Name("panel/Init+ShowWindow")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(widgetsByHand)
    ->Name("panel/widgets-by-hand")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(notifyLanguageChange)
    ->Name("panel/Notify(1024)")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(setTextByHand)
    ->Name("panel/setText-by-hand")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(translateAndSetTextByHand)
    ->Name("panel/translate+setText-by-hand")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
