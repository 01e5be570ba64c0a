/*
 * Builds the main panel, a logo beside a column of six module buttons, and answers the host's
 * plugin calls on it. Init creates the widgets, names them, lays them out and captions them, in
 * that order, and ShowWindow then hands the tree to the host's parent widget. Clicks arrive
 * through one button group and are turned into calls on host services, which are looked up at
 * first use and kept. Notify brings in language and connection changes, which rewrite the
 * captions. The host may delete the panel or call OnDestroy while the plugin lives on, so methods
 * check their pointers before use.
 */
#include "ZelnorMainPanelPlugin.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <plugin/Core.h>
#include <plugin/PanelNames.h>

#include "HelpEntryAccessible.h"
#include "ModuleButton.h"
#include "Trace.h"

namespace {

// A literal, so that the context of every caption's lookup is no string built anew.
QString pluginName()
{
    // The same text is the answer of GetPluginName and the table that the member tr searches, so
    // changing it changes where the panel's own captions are looked up.
    return QStringLiteral("ZelnorMainPanelPlugin");
}

// The one interface code that QueryInterface accepts.
const int PluginInterfaceCode = 4097;

// initLayout registers the buttons under these ids and onModuleButtonClicked switches on them.
// They are given explicitly because QButtonGroup would otherwise number its buttons itself, with
// negative ids.
enum ButtonId { DialupId = 0, SMSId, PBId, ChargeId, SettingId, HelpId };

// The offset of the help pop-up from the help button's top-left corner.
const int HelpMenuOffsetX = 5;
const int HelpMenuOffsetY = 40;

void traceCalled(const char* operation)
{
    TRACE_DEBUG(Trace::PluginSource << ": " << operation << " called");
}

// Takes pointers of mixed widget and layout types through their common base QObject, so one call
// can guard a whole set. Stops at the first null; an empty list counts as set.
bool allSet(std::initializer_list<const QObject*> objects)
{
    for (const QObject* pObject : objects) {
        if (!pObject)
            return false;
    }
    return true;
}

// Asks the host's container for the provider of a service and casts it by the service's
// identifier. Null while the container, the provider or the interface is missing.
template <typename Service>
Service* lookUpService(const char* clsid, int code)
{
    // The container is asked for again on each lookup, since it may not be there yet when an early
    // call comes.
    IPluginContainer* pContainer = Startup::GetPluginContainer();
    if (!pContainer)
        return nullptr;
    QObject* pObject = pContainer->GetPluginObject(QLatin1String(clsid), code);
    if (!pObject)
        return nullptr;
    // qt_metacast gives null when the object does not implement the identifier. Otherwise its void
    // pointer already points at the Service part of the object, so static_cast is right here,
    // provided the identifier and the cast name the same type.
    return static_cast<Service*>(pObject->qt_metacast(qobject_interface_iid<Service*>()));
}

// Where a pop-up of the given size placed at pos is fully on the screen: pos itself when it fits;
// otherwise shifted left, and opened above the button whose top is at buttonTop when it would
// run past the bottom, so that every entry can be reached.
QPoint keptOnScreen(const QPoint& pos, const QSize& size, const QRect& available, int buttonTop)
{
    // With a screen of 1920 by 1040 at (0, 0), right is 1919 and bottom 1039. A 200 by 300 menu at
    // (1800, 900) would end at x 1999 and y 1199, so x becomes 1919 - 200 + 1 = 1720 and, with
    // buttonTop 860, y becomes 560.
    QPoint kept = pos;
    if (kept.x() + size.width() - 1 > available.right())
        kept.setX(available.right() - size.width() + 1);
    if (kept.y() + size.height() - 1 > available.bottom())
        kept.setY(buttonTop - size.height());
    // Larger than the screen, or a window partly off it: the top-left corner stays visible.
    kept.setX(qMax(kept.x(), available.left()));
    // The inner qMin matters when the button itself lies below the screen: with bottom 1039,
    // height 300 and buttonTop 1500, opening above gives 1200, which is pulled up to 740. The
    // outer qMax comes last so that the top edge wins when both limits cannot be met.
    kept.setY(qMax(qMin(kept.y(), available.bottom() - size.height() + 1), available.top()));
    return kept;
}

// Computed wide: a host's rectangle may reach from one end of int to the other.
int inclusiveExtent(int first, int last)
{
    // Both ends count, so 7 to 106 gives 100, and a null rectangle's 0 to -1 gives 0. From the
    // lowest to the highest int the extent is 4294967296, which the clamp cuts to 2147483647.
    const qint64 extent = qint64(last) - qint64(first) + 1;
    return int(std::clamp<qint64>(
        extent, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QSize inclusiveSize(const QRect& rect)
{
    return QSize(
        inclusiveExtent(rect.left(), rect.right()), inclusiveExtent(rect.top(), rect.bottom()));
}

} // namespace

// Only the help menu's object is made here; the widgets wait for Init. Since Init does not make
// this object again, a panel built after OnDestroy has no help menu.
ZelnorMainPanelPlugin::ZelnorMainPanelPlugin()
    : QObject(nullptr)
{
    traceCalled("ZelnorMainPanelPlugin");
    m_pHelpPopMenu = std::make_unique<HelpPopMenu>();
}

ZelnorMainPanelPlugin::~ZelnorMainPanelPlugin()
{
    // A destructor is noexcept by default, so an exception escaping from the trace would end the
    // process.
    try {
        traceCalled("~ZelnorMainPanelPlugin");
    } catch (...) {
    }

    // Qt may delete the instance at static destruction, after the application is gone; widgets
    // cannot be destroyed then, so they, and the help menu's widget, are left to the process.
    if (!QCoreApplication::instance()) {
        // release() gives up ownership without deleting; otherwise the unique_ptr would destroy
        // the menu as soon as this body returns.
        m_pHelpPopMenu.release();
        return;
    }
    // The factory's code goes with the library.
    HelpEntryAccessible::remove();
    // Once ShowWindow has given the panel a parent, the host's widget tree owns it.
    if (m_pMainFrameWindow && !m_pMainFrameWindow->parent())
        delete m_pMainFrameWindow.data();
    // Buttons leave the group when they are deleted, so the order of the two does not matter.
    delete m_pButtonGroup;
}

// Frees nothing: the help menu goes in OnDestroy or with the plugin, the panel with its parent or
// in the destructor.
void ZelnorMainPanelPlugin::Release()
{
    traceCalled("Release");
}

int ZelnorMainPanelPlugin::GetLastError()
{
    traceCalled("GetLastError");
    return 0;
}

// Drops the help menu but leaves the panel standing. Afterwards setLanguage still updates the
// button captions, and a click on the help button ends in its null guard. A second call does
// nothing more.
void ZelnorMainPanelPlugin::OnDestroy()
{
    traceCalled("OnDestroy");
    m_pHelpPopMenu.reset();
}

// May be called repeatedly, and returns true in each case: a helper that finds a member missing
// only writes a trace and returns.
bool ZelnorMainPanelPlugin::Init()
{
    // A panel that is still there is not built again: a second tree and button group would only
    // leak the first. Once the host has deleted it, Init builds a new one.
    if (m_pMainFrameWindow)
        return true;
    // The group of a deleted panel has lost its buttons with it.
    delete m_pButtonGroup;
    // Cleared at once, so that the pointer does not dangle should something throw before
    // initObject assigns the new group.
    m_pButtonGroup = nullptr;

    HelpEntryAccessible::install();
    // The order matters: naming and layout need the objects, and setLanguage reads back the text
    // id that initLayout stores in the dial-up button. The pop-up menu comes last because it is
    // given m_pWidgetHelp.
    initObject();
    initObjectName();
    initLayout();
    setLanguage();
    if (m_pHelpPopMenu)
        m_pHelpPopMenu->CreatePopMenu(m_pWidgetHelp);
    return true;
}

int ZelnorMainPanelPlugin::GetPluginType()
{
    traceCalled("GetPluginType");
    return 0;
}

QString ZelnorMainPanelPlugin::GetCLSID()
{
    traceCalled("GetCLSID");
    return QString();
}

int ZelnorMainPanelPlugin::GetVersion()
{
    traceCalled("GetVersion");
    return 0;
}

QString ZelnorMainPanelPlugin::GetPluginName()
{
    traceCalled("GetPluginName");
    return pluginName();
}

bool ZelnorMainPanelPlugin::IsAllowRelease()
{
    traceCalled("IsAllowRelease");
    return false;
}

// On success the caller gets a plain pointer to the plugin, with no reference counted and no
// ownership passed. When the answer is false *ppObject is left untouched, so the caller must not
// read it. Exceptions are turned into false rather than passed on to the host.
bool ZelnorMainPanelPlugin::QueryInterface(int iInterfaceCode, QObject** ppObject)
{
    try {
        traceCalled("QueryInterface");
        // Without an out-pointer there is nowhere to hand the object to.
        if (iInterfaceCode != PluginInterfaceCode || !ppObject)
            return false;
        *ppObject = this;
        return true;
    } catch (...) {
    }
    return false;
}

// Tells the main frame and the status bar about the panel before checking that there is one, so
// these calls are made even when the result is false. A missing service is skipped silently.
bool ZelnorMainPanelPlugin::ShowWindow(QWidget* pParent, QRect& rect)
{
    const QSize size = inclusiveSize(rect);
    if (IMainFrameUIService* pMainFrame = getMainFrameUIServiceInterface())
        pMainFrame->SetMainPanelShown(true);
    if (IStatusBarUI* pStatusBar = getStatusBarUIServiceInterface())
        pStatusBar->SetStatusBarShown(false);
    // Applies a background status that may have been set while there was no label to show it on.
    if (m_pLabelLogo)
        m_pLabelLogo->setVisible(m_bShowBackground);
    if (!m_pMainFrameWindow)
        return false;

    // Must come before the geometry and the show: setParent hides the widget and moves it to (0,
    // 0) of its new parent. With a null pParent the panel stays a top-level window, and the
    // destructor still deletes it.
    m_pMainFrameWindow->setParent(pParent);
    m_pMainFrameWindow->resize(size);
    m_pMainFrameWindow->move(rect.left(), rect.top());
    // Insets the layout from the host's rectangle on the left, right and bottom: 800 by 600 leaves
    // 786 by 593 for the two frames.
    m_pMainFrameWindow->setContentsMargins(7, 0, 7, 7);
    m_pMainFrameWindow->setAttribute(Qt::WA_MouseTracking, true);
    m_pMainFrameWindow->setVisible(true);
    return true;
}

int ZelnorMainPanelPlugin::DoModal()
{
    return 0;
}

// The tree is kept for the next ShowWindow. The main frame and status bar settings made there are
// not reverted here.
void ZelnorMainPanelPlugin::Hide()
{
    if (m_pMainFrameWindow)
        m_pMainFrameWindow->hide();
}

// Follows a new host rectangle without touching parent or visibility, so a hidden panel stays
// hidden. The rectangle is only read, although it is passed by non-const reference.
void ZelnorMainPanelPlugin::FitSize(QRect& rect)
{
    const QSize size = inclusiveSize(rect);
    if (m_pLabelLogo)
        m_pLabelLogo->setVisible(m_bShowBackground);
    if (m_pMainFrameWindow) {
        m_pMainFrameWindow->resize(size);
        m_pMainFrameWindow->move(rect.left(), rect.top());
    }
}

bool ZelnorMainPanelPlugin::IsReady()
{
    traceCalled("IsReady");
    return false;
}

// Only reports whether a language was named. The captions change when Notify receives
// LanguageChanged.
bool ZelnorMainPanelPlugin::ChangeLang(const QString& strLanguage)
{
    return !strLanguage.isEmpty();
}

// Codes other than these two are ignored, and the result is 0 either way. The two further
// arguments are not used.
int ZelnorMainPanelPlugin::Notify(unsigned int uiCode, unsigned int, unsigned int)
{
    TRACE_DEBUG(Trace::Now << ": " << Trace::PluginSource << ": Notify: called");
    if (uiCode == NotifyCode::LanguageChanged)
        setLanguage();
    else if (uiCode == NotifyCode::ConnectionChanged)
        getConnectStatus();
    return 0;
}

// Statuses 1 and 3 show the logo, 0 and 2 hide it, and an unknown one changes nothing. The choice
// is kept in m_bShowBackground, so it also holds for a label built later, once ShowWindow or
// FitSize applies it.
void ZelnorMainPanelPlugin::SetBackGroundStatus(int iStatus)
{
    switch (iStatus) {
    case 0:
    case 2:
        m_bShowBackground = false;
        break;
    case 1:
    case 3:
        m_bShowBackground = true;
        break;
    default:
        return;
    }
    if (m_pLabelLogo)
        m_pLabelLogo->setVisible(m_bShowBackground);
}

// Hides QObject::tr inside this class: an unqualified tr(...) here searches the plugin's own
// string table, not Qt's translation files. Captions from another module's table must call
// Change::tr directly.
QString ZelnorMainPanelPlugin::tr(const QString& key)
{
    return Change::tr(key, pluginName());
}

// Everything is created without a parent. The layout calls in initLayout then bring the widgets
// and layouts under m_pMainFrameWindow, which deletes them with itself. A widget or layout added
// here also needs a line in forgetWidgetTree, or its pointer would dangle once the host deletes
// the panel.
void ZelnorMainPanelPlugin::initObject()
{
    m_pMainFrameWindow = new QWidget(nullptr, Qt::WindowFlags());
    // The host may delete the panel while the plugin lives on: the guards must then find null
    // rather than freed widgets.
    QObject::connect(m_pMainFrameWindow, &QObject::destroyed, this, [this] { forgetWidgetTree(); });
    m_pWidgetLeftFrame = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetRightFrame = new QWidget(nullptr, Qt::WindowFlags());

    m_pLayoutMainFrame = new QHBoxLayout(nullptr);
    m_pLayoutLeftFrame = new QHBoxLayout(nullptr);
    m_pLayoutRightFrame = new QVBoxLayout(nullptr);

    m_pLabelLogo = new QLabel(nullptr, Qt::WindowFlags());

    m_pWidgetDailup = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetSMS = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetPB = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetCharge = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetSetting = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetHelp = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetDailupButtonSpace = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetSMSButtonSpace = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetPBButtonSpace = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetChargeButtonSpace = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetSettingButtonSpace = new QWidget(nullptr, Qt::WindowFlags());
    m_pWidgetHelpButtonSpace = new QWidget(nullptr, Qt::WindowFlags());

    m_pDailupButton = new ModuleButton();
    m_pSMSButton = new ModuleButton();
    m_pPBButton = new ModuleButton();
    m_pChargeButton = new ModuleButton();
    m_pSettingButton = new ModuleButton();
    m_pHelpButton = new ModuleButton();

    // Not part of the widget tree, so it outlives a panel deleted by the host; Init or the
    // destructor deletes it.
    m_pButtonGroup = new QButtonGroup(nullptr);

    m_pLayoutDailupWidget = new QHBoxLayout(nullptr);
    m_pLayoutSMSWidget = new QHBoxLayout(nullptr);
    m_pLayoutPBWidget = new QHBoxLayout(nullptr);
    m_pLayoutChargeWidget = new QHBoxLayout(nullptr);
    m_pLayoutSettingWidget = new QHBoxLayout(nullptr);
    m_pLayoutHelpWidget = new QHBoxLayout(nullptr);
}

// Runs when the panel is destroyed, whether by the host or by the plugin's destructor. It deletes
// nothing, as the tree takes its own children along. The button group is left out because the
// plugin still has to delete it, and m_pMainFrameWindow because it clears itself.
void ZelnorMainPanelPlugin::forgetWidgetTree()
{
    m_pWidgetLeftFrame = nullptr;
    m_pWidgetRightFrame = nullptr;
    m_pLayoutMainFrame = nullptr;
    m_pLayoutLeftFrame = nullptr;
    m_pLayoutRightFrame = nullptr;
    m_pLabelLogo = nullptr;
    m_pWidgetDailup = nullptr;
    m_pWidgetSMS = nullptr;
    m_pWidgetPB = nullptr;
    m_pWidgetCharge = nullptr;
    m_pWidgetSetting = nullptr;
    m_pWidgetHelp = nullptr;
    m_pWidgetDailupButtonSpace = nullptr;
    m_pWidgetSMSButtonSpace = nullptr;
    m_pWidgetPBButtonSpace = nullptr;
    m_pWidgetChargeButtonSpace = nullptr;
    m_pWidgetSettingButtonSpace = nullptr;
    m_pWidgetHelpButtonSpace = nullptr;
    m_pDailupButton = nullptr;
    m_pSMSButton = nullptr;
    m_pPBButton = nullptr;
    m_pChargeButton = nullptr;
    m_pSettingButton = nullptr;
    m_pHelpButton = nullptr;
    m_pLayoutDailupWidget = nullptr;
    m_pLayoutSMSWidget = nullptr;
    m_pLayoutPBWidget = nullptr;
    m_pLayoutChargeWidget = nullptr;
    m_pLayoutSettingWidget = nullptr;
    m_pLayoutHelpWidget = nullptr;
}

// Checks group by group: a null member ends the naming there, but the names already given stay.
void ZelnorMainPanelPlugin::initObjectName()
{
    if (!allSet({ m_pMainFrameWindow.data() })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pMainFrameWindow->setObjectName(QLatin1String(PanelObjectName::MainFrameWindow));

    if (!allSet({ m_pWidgetLeftFrame, m_pWidgetRightFrame })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pWidgetLeftFrame->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetLeftFrame"));
    m_pWidgetRightFrame->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetRightFrame"));

    if (!allSet({ m_pLayoutMainFrame, m_pLayoutLeftFrame, m_pLayoutRightFrame })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pLayoutMainFrame->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_LayoutMainFrame"));
    m_pLayoutLeftFrame->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_LayoutLeftFrame"));
    m_pLayoutRightFrame->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_LayoutRightFrame"));

    if (!allSet({ m_pLabelLogo })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pLabelLogo->setObjectName(QLatin1String(PanelObjectName::LabelLogo));

    if (!allSet({ m_pWidgetDailup, m_pWidgetSMS, m_pWidgetPB, m_pWidgetCharge, m_pWidgetSetting,
            m_pWidgetHelp })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    // Style sheet selectors and findChild match object names exactly, so the spelling "Dailup" has
    // to be kept wherever these objects are looked up.
    m_pWidgetDailup->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetDailup"));
    m_pWidgetSMS->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetSMS"));
    m_pWidgetPB->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetPB"));
    m_pWidgetCharge->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetCharge"));
    m_pWidgetSetting->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetSetting"));
    m_pWidgetHelp->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_WidgetHelp"));

    if (!allSet({ m_pWidgetDailupButtonSpace, m_pWidgetSMSButtonSpace, m_pWidgetPBButtonSpace,
            m_pWidgetChargeButtonSpace, m_pWidgetSettingButtonSpace, m_pWidgetHelpButtonSpace })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pWidgetDailupButtonSpace->setObjectName(QLatin1String(PanelObjectName::DailupButtonSpace));
    m_pWidgetSMSButtonSpace->setObjectName(QLatin1String(PanelObjectName::SMSButtonSpace));
    m_pWidgetPBButtonSpace->setObjectName(QLatin1String(PanelObjectName::PBButtonSpace));
    m_pWidgetChargeButtonSpace->setObjectName(QLatin1String(PanelObjectName::ChargeButtonSpace));
    m_pWidgetSettingButtonSpace->setObjectName(QLatin1String(PanelObjectName::SettingButtonSpace));
    m_pWidgetHelpButtonSpace->setObjectName(QLatin1String(PanelObjectName::HelpButtonSpace));

    if (!allSet({ m_pDailupButton, m_pSMSButton, m_pPBButton, m_pChargeButton, m_pSettingButton,
            m_pHelpButton })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pDailupButton->setObjectName(QLatin1String(PanelObjectName::DailupButton));
    m_pSMSButton->setObjectName(QLatin1String(PanelObjectName::SMSButton));
    m_pPBButton->setObjectName(QLatin1String(PanelObjectName::PBButton));
    m_pChargeButton->setObjectName(QLatin1String(PanelObjectName::ChargeButton));
    m_pSettingButton->setObjectName(QLatin1String(PanelObjectName::SettingButton));
    m_pHelpButton->setObjectName(QLatin1String(PanelObjectName::HelpButton));

    if (!allSet({ m_pButtonGroup })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pButtonGroup->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_ButtonGroup"));

    if (!allSet({ m_pLayoutDailupWidget, m_pLayoutSMSWidget, m_pLayoutPBWidget,
            m_pLayoutChargeWidget, m_pLayoutSettingWidget, m_pLayoutHelpWidget })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initObjectName");
        return;
    }
    m_pLayoutDailupWidget->setObjectName(
        QStringLiteral("ZelnorMainPanelPlugin_LayoutDailupWidget"));
    m_pLayoutSMSWidget->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_LayoutSMSWidget"));
    m_pLayoutPBWidget->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_LayoutPBWidget"));
    m_pLayoutChargeWidget->setObjectName(
        QStringLiteral("ZelnorMainPanelPlugin_LayoutChargeWidget"));
    m_pLayoutSettingWidget->setObjectName(
        QStringLiteral("ZelnorMainPanelPlugin_LayoutSettingWidget"));
    m_pLayoutHelpWidget->setObjectName(QStringLiteral("ZelnorMainPanelPlugin_LayoutHelpWidget"));
}

// All or nothing, unlike the naming: one null member leaves the panel without any layout, and so
// without parents for its widgets and without the click connection.
void ZelnorMainPanelPlugin::initLayout()
{
    if (!allSet({ m_pMainFrameWindow.data(), m_pWidgetLeftFrame, m_pWidgetRightFrame,
            m_pLayoutMainFrame, m_pLayoutLeftFrame, m_pLayoutRightFrame, m_pLabelLogo,
            m_pWidgetDailup, m_pWidgetSMS, m_pWidgetPB, m_pWidgetCharge, m_pWidgetSetting,
            m_pWidgetHelp, m_pWidgetDailupButtonSpace, m_pWidgetSMSButtonSpace,
            m_pWidgetPBButtonSpace, m_pWidgetChargeButtonSpace, m_pWidgetSettingButtonSpace,
            m_pWidgetHelpButtonSpace, m_pDailupButton, m_pSMSButton, m_pPBButton, m_pChargeButton,
            m_pSettingButton, m_pHelpButton, m_pLayoutDailupWidget, m_pLayoutSMSWidget,
            m_pLayoutPBWidget, m_pLayoutChargeWidget, m_pLayoutSettingWidget, m_pLayoutHelpWidget,
            m_pButtonGroup })) {
        TRACE_ARG_NULL(Trace::PluginSource, "initLayout");
        return;
    }

    m_pLayoutMainFrame->addWidget(m_pWidgetLeftFrame, 0, Qt::Alignment());
    m_pLayoutMainFrame->addWidget(m_pWidgetRightFrame, 0, Qt::Alignment());
    m_pLayoutMainFrame->setSpacing(0);
    m_pLayoutMainFrame->setContentsMargins(0, 0, 0, 0);
    // setLayout is what makes the frames children of the panel; addWidget alone cannot reparent
    // them while the layout belongs to no widget.
    m_pMainFrameWindow->setLayout(m_pLayoutMainFrame);

    // The logo is pushed to the right of its frame and the button column to the left of the other,
    // so the two meet in the middle.
    m_pLayoutLeftFrame->addWidget(m_pLabelLogo, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pLayoutLeftFrame->setAlignment(Qt::AlignRight);
    m_pLayoutLeftFrame->setSpacing(0);
    m_pLayoutLeftFrame->setContentsMargins(0, 0, 0, 0);
    m_pWidgetLeftFrame->setLayout(m_pLayoutLeftFrame);

    // Extra room above the first entry only. The spacing of 13 set below applies between entries:
    // six of them have five gaps, 65 pixels in all.
    m_pLayoutRightFrame->addSpacing(25);
    m_pLayoutRightFrame->addWidget(m_pWidgetDailup, 0, Qt::Alignment());
    m_pLayoutRightFrame->addWidget(m_pWidgetSMS, 0, Qt::Alignment());
    m_pLayoutRightFrame->addWidget(m_pWidgetPB, 0, Qt::Alignment());
    m_pLayoutRightFrame->addWidget(m_pWidgetCharge, 0, Qt::Alignment());
    m_pLayoutRightFrame->addWidget(m_pWidgetSetting, 0, Qt::Alignment());
    m_pLayoutRightFrame->addWidget(m_pWidgetHelp, 0, Qt::Alignment());
    m_pLayoutRightFrame->setSpacing(13);
    m_pLayoutRightFrame->setContentsMargins(0, 0, 0, 0);
    m_pLayoutRightFrame->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pWidgetRightFrame->setLayout(m_pLayoutRightFrame);

    struct Entry {
        QWidget* pWidget;
        QHBoxLayout* pLayout;
        QWidget* pSpace;
        ModuleButton* pButton;
    };
    // One row per module, in the order of the column above: the entry's widget, its layout, the
    // spacer widget to the left of the button, and the button.
    const Entry entries[] = {
        { m_pWidgetDailup, m_pLayoutDailupWidget, m_pWidgetDailupButtonSpace, m_pDailupButton },
        { m_pWidgetSMS, m_pLayoutSMSWidget, m_pWidgetSMSButtonSpace, m_pSMSButton },
        { m_pWidgetPB, m_pLayoutPBWidget, m_pWidgetPBButtonSpace, m_pPBButton },
        { m_pWidgetCharge, m_pLayoutChargeWidget, m_pWidgetChargeButtonSpace, m_pChargeButton },
        { m_pWidgetSetting, m_pLayoutSettingWidget, m_pWidgetSettingButtonSpace, m_pSettingButton },
        { m_pWidgetHelp, m_pLayoutHelpWidget, m_pWidgetHelpButtonSpace, m_pHelpButton },
    };
    for (const Entry& entry : entries) {
        entry.pLayout->addWidget(entry.pSpace, 0, Qt::Alignment());
        entry.pLayout->addWidget(entry.pButton, 0, Qt::Alignment());
        // The only button whose caption depends on state. It starts as "connect" and stores its
        // text id, because setLanguage must later translate whichever caption is showing; the
        // other buttons have fixed keys.
        if (entry.pButton == m_pDailupButton) {
            const QString connectId = QStringLiteral("IDS_MODULE_NAME_CONNECT");
            m_pDailupButton->setLabelText(tr(connectId), connectId);
        }
        entry.pLayout->setAlignment(Qt::AlignLeft);
        entry.pLayout->setSpacing(0);
        entry.pLayout->setContentsMargins(0, 0, 0, 0);
        entry.pWidget->setLayout(entry.pLayout);
    }

    m_pButtonGroup->addButton(m_pDailupButton, DialupId);
    m_pButtonGroup->addButton(m_pSMSButton, SMSId);
    m_pButtonGroup->addButton(m_pPBButton, PBId);
    m_pButtonGroup->addButton(m_pChargeButton, ChargeId);
    m_pButtonGroup->addButton(m_pSettingButton, SettingId);
    m_pButtonGroup->addButton(m_pHelpButton, HelpId);

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 no longer has QButtonGroup::buttonClicked(int); idClicked(int) reports the same id.
    QObject::connect(m_pButtonGroup, "2idClicked(int)", this, "1onModuleButtonClicked (int)",
        Qt::AutoConnection);
#else
    // The leading 2 and 1 are what the SIGNAL and SLOT macros put before a signature, and Qt
    // normalizes the space before the parenthesis. The names are matched at run time, so renaming
    // the slot still compiles and only gives a warning when connecting. Each Init connects a new
    // group, so a click is not delivered twice.
    QObject::connect(m_pButtonGroup, "2buttonClicked (int)", this, "1onModuleButtonClicked (int)",
        Qt::AutoConnection);
#endif
}

// Called by Init for the first captions and by Notify for each language change. When the host has
// deleted the panel, the button pointers are null and the guard ends the call.
void ZelnorMainPanelPlugin::setLanguage()
{
    if (!allSet({ m_pDailupButton, m_pSMSButton, m_pPBButton, m_pChargeButton, m_pSettingButton,
            m_pHelpButton })) {
        TRACE_ARG_NULL(Trace::PluginSource, "setLanguage");
        return;
    }

    // Each of these modules has its name under the same key in its own string table, so the table
    // argument decides which name comes back. The click handler passes the caption on to
    // SwitchToModule, so a change of key or table also changes which name is asked for there.
    const QString pluginNameKey = QStringLiteral("IDS_PLUGIN_NAME");
    // Translated from the button's own text id, so that a language change needs no dial-up service
    // to tell connect from disconnect.
    m_pDailupButton->setLabelText(tr(m_pDailupButton->textId()), QString());
    m_pSMSButton->setLabelText(
        Change::tr(pluginNameKey, QLatin1String(StringTableName::Sms)), QString());
    m_pPBButton->setLabelText(
        Change::tr(pluginNameKey, QLatin1String(StringTableName::Phonebook)), QString());
    m_pChargeButton->setLabelText(
        Change::tr(pluginNameKey, QLatin1String(StringTableName::Charge)), QString());
    m_pSettingButton->setLabelText(
        Change::tr(pluginNameKey, QLatin1String(StringTableName::Settings)), QString());
    m_pHelpButton->setLabelText(tr(QStringLiteral("IDS_MODULE_NAME_HELP")), QString());

    // Gone after OnDestroy; the captions above still follow the language.
    if (!m_pHelpPopMenu) {
        TRACE_ARG_NULL(Trace::PluginSource, "setLanguage");
        return;
    }
    m_pHelpPopMenu->SetLanguage();
    // Assistive technology reaches the pop-up only while it is open: a closed one is named when
    // it opens.
    QWidget* pPopMenu = m_pHelpPopMenu->popMenu();
    if (pPopMenu && pPopMenu->isVisible())
        nameHelpPopMenu(pPopMenu);
}

void ZelnorMainPanelPlugin::nameHelpPopMenu(QWidget* pPopMenu)
{
    // Named after the button that opens it.
    if (!m_pHelpButton)
        return;
    const QString name = m_pHelpButton->labelText();
    // Setting an accessible name notifies assistive technology each time, so an unchanged name is
    // not set again.
    if (pPopMenu->accessibleName() != name)
        pPopMenu->setAccessibleName(name);
}

void ZelnorMainPanelPlugin::onModuleButtonClicked(int iButtonId)
{
    // All three services are required before any button acts, even for dial-up and help, which use
    // none of them. The checks are separate so that the source position in the trace tells which
    // service was missing.
    IMainToolbar* pMainToolBar = getMainToolBarInterface();
    IMainFrameUIService* pMainFrame = getMainFrameUIServiceInterface();
    IStatusBarUI* pStatusBar = getStatusBarUIServiceInterface();
    if (!pMainToolBar) {
        TRACE_ARG_NULL(Trace::PluginSource, "onModuleButtonClicked");
        return;
    }
    if (!pMainFrame) {
        TRACE_ARG_NULL(Trace::PluginSource, "onModuleButtonClicked");
        return;
    }
    if (!pStatusBar) {
        TRACE_ARG_NULL(Trace::PluginSource, "onModuleButtonClicked");
        return;
    }

    switch (iButtonId) {
    case DialupId:
        connectButtonClicked();
        return;
    case SMSId:
        if (!m_pSMSButton) {
            TRACE_ARG_NULL(Trace::PluginSource, "onModuleButtonClicked");
            return;
        }
        // The toolbar is given the translated caption, not an id, so it must know the module by
        // its name in the current language.
        pMainToolBar->SwitchToModule(m_pSMSButton->labelText());
        return;
    // These three also mark the main panel as not shown and bring the status bar back, the reverse
    // of what ShowWindow told the services. The SMS case above only switches.
    case PBId:
    case ChargeId:
    case SettingId: {
        ModuleButton* pButton = iButtonId == PBId
            ? m_pPBButton
            : (iButtonId == ChargeId ? m_pChargeButton : m_pSettingButton);
        if (!pButton) {
            TRACE_ARG_NULL(Trace::PluginSource, "onModuleButtonClicked");
            return;
        }
        pMainToolBar->SwitchToModule(pButton->labelText());
        pMainFrame->SetMainPanelShown(false);
        pStatusBar->SetStatusBarShown(true);
        return;
    }
    case HelpId: {
        // No help menu after OnDestroy, and no menu widget when the builder gave none.
        QWidget* pPopMenu = m_pHelpPopMenu ? m_pHelpPopMenu->popMenu() : nullptr;
        if (!m_pHelpButton || !m_pWidgetHelp || !pPopMenu) {
            TRACE_ARG_NULL(Trace::PluginSource, "onModuleButtonClicked");
            return;
        }
        // Relative to m_pWidgetHelp, the button's parent, which is why that widget does the
        // mapping. With the button at (20, 0) and the widget at (600, 400) on the screen, the menu
        // is meant for (625, 440), and 400 is the button top passed to keptOnScreen.
        const QPoint buttonPos = m_pHelpButton->pos();
        const QPoint menuPos = m_pWidgetHelp->mapToGlobal(
            QPoint(buttonPos.x() + HelpMenuOffsetX, buttonPos.y() + HelpMenuOffsetY));
        const QScreen* pScreen = m_pWidgetHelp->screen();
        // Sized afresh for its entries in the current language, and no larger than the screen.
        pPopMenu->ensurePolished();
        // Read after polishing, because fonts and padding from a style sheet count in the hint.
        QSize menuSize = pPopMenu->sizeHint();
        if (pScreen)
            menuSize = menuSize.boundedTo(pScreen->availableGeometry().size());
        pPopMenu->resize(menuSize);
        // Without a screen there are no bounds to keep to, so the wanted position is used as it
        // is.
        pPopMenu->move(pScreen ? keptOnScreen(menuPos, menuSize, pScreen->availableGeometry(),
                           m_pWidgetHelp->mapToGlobal(buttonPos).y())
                               : menuPos);
        // Named before it is shown, so that assistive technology finds the name as soon as the
        // pop-up opens.
        nameHelpPopMenu(pPopMenu);
        pPopMenu->setVisible(true);
        return;
    }
    default:
        return;
    }
}

// Leaves the caption alone: it follows when the host reports ConnectionChanged and Notify calls
// getConnectStatus.
void ZelnorMainPanelPlugin::connectButtonClicked()
{
    IDialupUIService* pDialup = getDialupUIServiceInterface();
    if (!pDialup) {
        TRACE_ARG_NULL(Trace::PluginSource, "connectButtonClicked");
        return;
    }
    pDialup->ConnectOrDisconnect();
}

void ZelnorMainPanelPlugin::getConnectStatus()
{
    IDialupUIService* pDialup = getDialupUIServiceInterface();
    if (!pDialup) {
        TRACE_ARG_NULL(Trace::PluginSource, "getConnectStatus");
        return;
    }
    // The caption names what a click will do, not the present state: a live connection offers
    // "disconnect".
    const QString key = pDialup->IsConnected() ? QStringLiteral("IDS_MODULE_NAME_DISCONNECT")
                                               : QStringLiteral("IDS_MODULE_NAME_CONNECT");
    // The key is handed over with the text so that setLanguage can translate the same caption
    // again.
    if (m_pDailupButton)
        m_pDailupButton->setLabelText(tr(key), key);
}

// This getter and the three below keep a service once it is found. A failed lookup is not
// remembered, so a provider that appears later is found at the next call. Callers must be ready
// for null.
IMainToolbar* ZelnorMainPanelPlugin::getMainToolBarInterface()
{
    if (!m_pMainToolBar)
        m_pMainToolBar
            = lookUpService<IMainToolbar>(ServiceId::MainToolbarClsid, ServiceId::MainToolbarCode);
    return m_pMainToolBar;
}

IMainFrameUIService* ZelnorMainPanelPlugin::getMainFrameUIServiceInterface()
{
    if (!m_pMainFrameUIService)
        m_pMainFrameUIService = lookUpService<IMainFrameUIService>(
            ServiceId::MainFrameClsid, ServiceId::MainFrameCode);
    return m_pMainFrameUIService;
}

IStatusBarUI* ZelnorMainPanelPlugin::getStatusBarUIServiceInterface()
{
    if (!m_pStatusBarUIService)
        m_pStatusBarUIService
            = lookUpService<IStatusBarUI>(ServiceId::StatusBarClsid, ServiceId::StatusBarCode);
    return m_pStatusBarUIService;
}

IDialupUIService* ZelnorMainPanelPlugin::getDialupUIServiceInterface()
{
    if (!m_pDialupUIService)
        m_pDialupUIService
            = lookUpService<IDialupUIService>(ServiceId::DialupClsid, ServiceId::DialupCode);
    return m_pDialupUIService;
}
