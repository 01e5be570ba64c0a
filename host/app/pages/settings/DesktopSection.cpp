/*
 * Builds a settings group whose three check boxes write each change out as soon as it is made. The
 * constructor fills the boxes from the stored state before connecting them, so loading never
 * triggers a save. After that, a toggle runs one of two save methods, and both report failure
 * through the same label.
 */
#include "DesktopSection.h"

#include "process/Autostart.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

DesktopSection::DesktopSection(QWidget* parent)
    : QGroupBox(parent)
    , m_autostart(new QCheckBox(this))
    , m_connectAtStart(new QCheckBox(this))
    , m_reconnect(new QCheckBox(this))
    , m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("desktopSection"));
    m_autostart->setObjectName(QStringLiteral("startWithSession"));
    m_connectAtStart->setObjectName(QStringLiteral("connectAtStart"));
    m_reconnect->setObjectName(QStringLiteral("reconnect"));
    m_message->setObjectName(QStringLiteral("desktopMessage"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_autostart);
    layout->addWidget(m_connectAtStart);
    layout->addWidget(m_reconnect);
    layout->addWidget(m_message);

    const Reconnector::Settings settings = Reconnector::loadSettings();
    // Checked before the connections below exist, or filling the boxes would already call the save
    // methods.
    m_autostart->setChecked(Autostart::isEnabled());
    m_connectAtStart->setChecked(settings.connectAtStart);
    m_reconnect->setChecked(settings.reconnect);
    connect(m_autostart, &QCheckBox::toggled, this, &DesktopSection::saveAutostart);
    connect(m_connectAtStart, &QCheckBox::toggled, this, &DesktopSection::saveReconnect);
    connect(m_reconnect, &QCheckBox::toggled, this, &DesktopSection::saveReconnect);
    retranslate();
}

void DesktopSection::retranslate()
{
    setTitle(tr("Desktop"));
    m_autostart->setText(tr("Start with the desktop session, in the tray"));
    m_connectAtStart->setText(tr("Connect when the program starts"));
    m_reconnect->setText(tr("Reconnect when the link drops"));
}

void DesktopSection::saveReconnect()
{
    // Both values are read from the boxes, so toggling either one writes the pair.
    Reconnector::Settings settings;
    settings.connectAtStart = m_connectAtStart->isChecked();
    settings.reconnect = m_reconnect->isChecked();
    const bool saved = Reconnector::saveSettings(settings);
    m_message->setText(saved ? QString() : tr("These settings could not be saved."));
    m_message->setVisible(!saved);
    // Sent even when saving failed, so listeners follow what the boxes show.
    emit reconnectSettingsChanged(settings);
}

void DesktopSection::saveAutostart(bool enabled)
{
    const bool done = Autostart::setEnabled(enabled);
    m_message->setText(done ? QString() : Autostart::errorString());
    m_message->setVisible(!done);
    if (!done) {
        // Puts the box back to the real state: if ticking it fails and autostart is still off, it
        // unticks. Unblocked, that would emit toggled and start a second save.
        const QSignalBlocker blocker(m_autostart);
        m_autostart->setChecked(Autostart::isEnabled());
    }
}
