#include "PanelHost.h"

#include "panel/PanelPage.h"
#include "panel/PanelPlugin.h"
#include "panel/PanelStyle.h"
#include "panel/StringTable.h"
#include "process/LanguageManager.h"
#include "window/MainWindow.h"
#include "window/OutsideText.h"

#include <CustomizationFile.h>
#include <StandardConfigParse.h>

#include <plugin/Core.h>
#include <plugin/HelpMenu.h>
#include <plugin/PanelNames.h>

#include <QFileInfo>
#include <QLabel>
#include <QTranslator>

PanelHost::PanelHost(PanelPage* page, PanelStyle* style, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_style(style)
{
}

PanelHost::~PanelHost() = default;

bool PanelHost::start()
{
    m_plugin = std::make_unique<PanelPlugin>(PanelPlugin::defaultFileName());
    if (!m_plugin->load()) {
        m_error = m_plugin->errorString();
        m_plugin.reset();
        return false;
    }
    return place();
}

void PanelHost::destroy()
{
    if (m_plugin)
        m_plugin->destroy();
}

void PanelHost::notify(unsigned int code)
{
    if (m_plugin && m_plugin->notify())
        m_plugin->notify()->Notify(code, 0, 0);
}

bool PanelHost::place()
{
    IUIPlugin* ui = m_plugin->ui();
    if (!ui->Init()) {
        m_error = tr("The main panel %1 could not set itself up.").arg(m_plugin->fileName());
        return false;
    }
    QRect rect = m_page->rect();
    if (!ui->ShowWindow(m_page, rect)) {
        m_error = tr("The main panel %1 has no window to show.").arg(m_plugin->fileName());
        return false;
    }
    m_plugin->panel()->SetBackGroundStatus(1);
    applyCustomizedLogo();
    keepWhole();
    connect(m_page, &PanelPage::resized, this, &PanelHost::fit);
    return true;
}

// The operator's name and picture from the results of the customization file, else ours.
void PanelHost::applyCustomizedLogo()
{
    auto* logo = m_page->findChild<QLabel*>(QLatin1String(PanelObjectName::LabelLogo));
    if (!logo)
        return;
    const StandardConfigParse customization(QLatin1String(CustomizationFile::Path));
    QString name
        = customization.getResultValue(QLatin1String(CustomizationFile::LogoTooltip)).trimmed();
    if (name.isEmpty())
        name = MainWindow::productName();
    logo->setToolTip(OutsideText::toolTip(name));
    logo->setAccessibleName(name);

    // Only a picture beside the file, named without any path; else ours.
    if (!m_style)
        return;
    const QString picture = customization.getResultValue(QLatin1String(CustomizationFile::Logo));
    const bool beside = !picture.isEmpty() && QFileInfo(picture).fileName() == picture
        && !picture.startsWith(QLatin1Char('.'));
    m_style->setOperatorLogo(beside ? CommonUtils::GetPluginLibraryPath() + QLatin1Char('/')
                + QLatin1String(CustomizationFile::Folder) + QLatin1Char('/') + picture
                                    : QString());
    logo->update();
}

// The page never gets smaller than the panel, so that no caption is cut: in the language it
// shows first, and in its widest language once the first frame is out.
void PanelHost::keepWhole()
{
    QWidget* panel = m_page->findChild<QWidget*>(QLatin1String(PanelObjectName::MainFrameWindow));
    m_panel = panel;
    if (!panel)
        return;
    // Sizes come from the panel's style, which applies at polish. The window is not shown yet,
    // so the layouts keep what they knew until told.
    panel->ensurePolished();
    for (QWidget* widget : panel->findChildren<QWidget*>())
        widget->updateGeometry();
    m_page->setMinimumSize(panel->minimumSizeHint());
}

void PanelHost::keepWholeInEveryLanguage(const QString& translationsDirectory)
{
    if (!m_panel)
        return;
    const QString labelName = QLatin1String(PanelObjectName::ModuleButtonLabel);
    int shown = 0;
    for (QLabel* label : m_panel->findChildren<QLabel*>(labelName))
        shown = qMax(shown, label->minimumSizeHint().width());

    // A label of that name is styled as the captions are.
    QLabel probe;
    probe.setObjectName(labelName);
    probe.ensurePolished();
    int widest = shown;
    for (const LanguageManager::Language& language : LanguageManager::languages()) {
        QTranslator table;
        if (!table.load(LanguageManager::fileName(translationsDirectory, language.code)))
            continue;
        for (const StringTable::Entry& entry : StringTable::entries()) {
            if (qstrcmp(entry.context, HelpMenu::PluginName) == 0)
                continue;
            probe.setText(table.translate(entry.context, entry.key));
            widest = qMax(widest, probe.minimumSizeHint().width());
        }
    }
    m_page->setMinimumSize(m_panel->minimumSizeHint() + QSize(widest - shown, 0));
}

void PanelHost::fit(const QRect& rect)
{
    if (!m_plugin || !m_plugin->ui())
        return;
    // Wider than it asks for, the panel's column would take all the room and leave the logo at
    // the left edge: it gets what it asks for, in the middle of the page.
    QRect fitted = rect;
    if (m_panel) {
        const int width
            = qMin(rect.width(), qMax(m_panel->sizeHint().width(), m_page->minimumWidth()));
        fitted.setLeft(rect.left() + (rect.width() - width) / 2);
        fitted.setWidth(width);
    }
    m_plugin->ui()->FitSize(fitted);
}
