#include "LiveUpdateInterface.h"

#include "UpdateCheck.h"
#include "UpdateCheckDialog.h"
#include "UpdateSettingsDialog.h"
#include "UpdateSource.h"

#include <Settings.h>

#include <QApplication>
#include <QSettings>

namespace {

// A host without widgets cannot show the answer; say so instead of crashing in QWidget.
bool haveWidgets(const char* function)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    qWarning("LiveUpdateInterface: %s needs a QApplication", function);
    return false;
}

// A host with a settings page keeps the update settings there, with the rest of its settings.
bool showHostSettingsPage()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("settingsContent"));
        if (page && QMetaObject::invokeMethod(page, "showUpdateSettings"))
            return true;
    }
    return false;
}

} // namespace

void CheckNewVersion()
{
    if (!haveWidgets("CheckNewVersion"))
        return;

    UpdateCheckDialog dialog(QStringLiteral(DIALHARBOR_VERSION), QApplication::activeWindow());
    QObject::connect(dialog.check(), &UpdateCheck::finished, &dialog, [&dialog] {
        if (dialog.check()->outcome() == UpdateCheck::Outcome::CannotCheck)
            qWarning("LiveUpdateInterface: %s", qUtf8Printable(dialog.check()->details()));
    });
    dialog.start(UpdateSource::read());
    dialog.exec();
}

void ShowSysSettingDlg()
{
    if (!haveWidgets("ShowSysSettingDlg"))
        return;
    if (showHostSettingsPage())
        return;

    QSettings store = Settings::hostFile();
    UpdateSettingsDialog dialog(store, QApplication::activeWindow());
    dialog.exec();
}
