/*
 * Lists the connection profiles and passes adding, editing, deleting and choosing one for use to
 * the ConnectionProfiles object. The list is a view: changes are not written into its rows, but
 * fill() rebuilds it when the object signals a change. The actions find their profile through the
 * uuid of the current row. Editing runs in a ProfileDialog that does not block, so its result is
 * handled in a callback, and the success or failure of the request is reported by a further
 * signal.
 */
#include "ProfilesSection.h"

#include "pages/settings/ProfileDialog.h"
#include "window/OutsideText.h"

#include <ConnectionProfiles.h>
#include <ModemBackend.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The uuid is kept in column 0 of each row. The shown name cannot identify a profile, as it may
// carry "(in use)" and can be edited.
constexpr int UuidRole = Qt::UserRole;

} // namespace

ProfilesSection::ProfilesSection(QWidget* parent)
    : QWidget(parent)
    , m_intro(new QLabel(this))
    , m_list(new QTreeWidget(this))
    , m_add(new QPushButton(this))
    , m_edit(new QPushButton(this))
    , m_remove(new QPushButton(this))
    , m_use(new QPushButton(this))
    , m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("profilesSection"));
    m_list->setObjectName(QStringLiteral("profileList"));
    m_add->setObjectName(QStringLiteral("addProfileButton"));
    m_edit->setObjectName(QStringLiteral("editProfileButton"));
    m_remove->setObjectName(QStringLiteral("removeProfileButton"));
    m_use->setObjectName(QStringLiteral("useProfileButton"));
    m_message->setObjectName(QStringLiteral("profileMessage"));
    m_intro->setWordWrap(true);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(3);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : { m_add, m_edit, m_remove, m_use })
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addLayout(row, 1);
    layout->addWidget(m_message);

    // An empty uuid asks edit() for a new profile.
    connect(m_add, &QPushButton::clicked, this, [this] { edit(QString()); });
    connect(m_edit, &QPushButton::clicked, this, [this] { edit(currentUuid()); });
    // Activating a row, by a double click or the Enter key on many platforms, does the same as the
    // Edit button.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { edit(currentUuid()); });
    connect(m_remove, &QPushButton::clicked, this, &ProfilesSection::removeCurrent);
    connect(m_use, &QPushButton::clicked, this, &ProfilesSection::useCurrent);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &ProfilesSection::updateButtons);
    retranslate();
    fill();
}

void ProfilesSection::setProfiles(ConnectionProfiles* profiles)
{
    if (profiles == m_profiles)
        return;
    // Without this, a former object that still lives would go on refilling the list and writing
    // messages here.
    if (m_profiles)
        m_profiles->disconnect(this);
    m_profiles = profiles;
    m_message->clear();
    if (m_profiles) {
        connect(m_profiles, &ConnectionProfiles::profilesChanged, this, &ProfilesSection::fill);
        connect(m_profiles, &ConnectionProfiles::preferredChanged, this, &ProfilesSection::fill);
        connect(m_profiles, &ConnectionProfiles::failed, this,
            [this](const QString& text) { showMessage(text, true); });
        connect(m_profiles, &ConnectionProfiles::saved, this, &ProfilesSection::onSaved);
        connect(m_profiles, &ConnectionProfiles::removed, this,
            [this] { showMessage(tr("The profile was deleted."), false); });
        // Comes after the connections, so that a change signalled during the refresh already
        // reaches fill().
        m_profiles->refresh();
    }
    // Shows what is known now without waiting for a signal, and empties the list when profiles is
    // null.
    fill();
}

void ProfilesSection::setModem(ModemBackend* modem)
{
    // Nothing is drawn from the modem, so storing it is enough: edit() asks it for the SIM's
    // operator each time a dialog opens.
    m_modem = modem;
}

void ProfilesSection::retranslate()
{
    m_intro->setText(tr("The connection profiles hold the access point (APN) and, where the "
                        "operator asks for one, the login. The profile marked as in use is the "
                        "one the connect button dials."));
    m_list->setHeaderLabels({ tr("Name"), tr("Access point"), tr("User name") });
    m_list->setAccessibleName(tr("Connection profiles"));
    m_add->setText(tr("&Add…"));
    m_edit->setText(tr("&Edit…"));
    m_remove->setText(tr("&Delete"));
    m_use->setText(tr("&Use for connecting"));
    // A message in the former language would stay until the next one.
    m_message->clear();
    // The "(in use)" mark and the text for an automatic access point are translated, so the rows
    // are built again.
    fill();
}

void ProfilesSection::fill()
{
    // Read before clear(), which deletes the rows. Selecting by uuid and not by position keeps the
    // same profile current when others are added, removed or reordered.
    const QString selected = currentUuid();
    m_list->clear();
    if (m_profiles) {
        const QString preferred = m_profiles->preferred();
        for (const ConnectionProfile& profile : m_profiles->profiles()) {
            const bool inUse = profile.uuid == preferred;
            auto* item = new QTreeWidgetItem(m_list,
                { inUse ? tr("%1 (in use)").arg(profile.name) : profile.name,
                    profile.autoConfig ? tr("Chosen by the network") : profile.apn, profile.user });
            item->setData(0, UuidRole, profile.uuid);
            if (inUse) {
                QFont font = item->font(0);
                font.setBold(true);
                item->setFont(0, font);
            }
            if (profile.uuid == selected)
                m_list->setCurrentItem(item);
        }
    }
    // Used when nothing was selected or the selected profile is gone: with A, B and C listed and B
    // deleted, A becomes current. Thus a list with rows does not leave the buttons without a
    // target.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // Called directly because an empty list makes no row current, and the buttons must then be
    // switched off.
    updateButtons();
}

void ProfilesSection::updateButtons()
{
    const bool selected = m_profiles && !currentUuid().isEmpty();
    m_add->setEnabled(m_profiles);
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
    // The order of the test matters: selected is false without m_profiles, so preferred() is not
    // called on null. A profile already in use cannot be chosen again.
    m_use->setEnabled(selected && currentUuid() != m_profiles->preferred());
}

// Gives an empty text when no row is current, which the callers take as "nothing selected".
QString ProfilesSection::currentUuid() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(0, UuidRole).toString() : QString();
}

// Opens the dialog for an existing profile, or for a new one when uuid is empty. It returns while
// the dialog is still open; saving happens in the accepted handler.
void ProfilesSection::edit(const QString& uuid)
{
    if (!m_profiles)
        return;
    ConnectionProfile profile;
    if (uuid.isEmpty()) {
        profile.name = tr("Mobile broadband");
        // The default access point is suggested for the very first profile and not for later ones.
        if (m_profiles->isEmpty())
            profile.apn = m_defaultApn;
    } else {
        profile = m_profiles->profile(uuid);
        // The profile is no longer known, for instance because it was removed elsewhere, so there
        // is nothing to edit.
        if (profile.uuid.isEmpty())
            return;
    }
    QStringList taken;
    for (const ConnectionProfile& other : m_profiles->profiles()) {
        // The profile's own name is left out, or saving it under an unchanged name would be
        // refused as a duplicate.
        if (other.uuid != uuid)
            taken.append(other.name);
    }
    auto* dialog = new ProfileDialog(profile, taken, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (m_modem)
        dialog->setSimOperatorId(m_modem->simOperatorId());
    // The dialog may be open for long, and the profiles object can vanish meanwhile, which the
    // QPointer shows as null. The dialog itself still exists here, because WA_DeleteOnClose
    // deletes it later.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (!m_profiles)
            return;
        const ConnectionProfile edited = dialog->profile();
        const bool added = edited.uuid.isEmpty();
        // The first profile is the one in use until the user picks another.
        m_useNextSaved = m_profiles->isEmpty();
        const QString name = OutsideText::isolated(edited.name);
        showMessage(added ? tr("Adding the profile “%1”…").arg(name)
                          : tr("Saving the profile “%1”…").arg(name),
            false);
        // The flag and the message are set before this call, so a saved or failed signal sent from
        // within it finds the flag ready and has the last word in the message line.
        m_profiles->save(edited, dialog->password());
    });
    dialog->open();
}

// Makes the saved profile the preferred one if the list was empty when the dialog was accepted and
// nothing has become preferred since. The flag counts for one save and is then reset, so later
// profiles do not take over by themselves.
void ProfilesSection::onSaved(const QString& uuid)
{
    if (m_useNextSaved && m_profiles->preferred().isEmpty())
        m_profiles->setPreferred(uuid);
    m_useNextSaved = false;
    showMessage(tr("The profile was saved."), false);
}

void ProfilesSection::removeCurrent()
{
    // Copied before the question, so the profile deleted is the one it names, even if the list is
    // rebuilt while it is open.
    const QString uuid = currentUuid();
    if (!m_profiles || uuid.isEmpty())
        return;
    const ConnectionProfile profile = m_profiles->profile(uuid);
    if (!OutsideText::confirm(this, tr("Delete profile"),
            tr("Delete the profile “%1”?").arg(OutsideText::isolated(profile.name))))
        return;
    // No message is written here; it comes with the removed or failed signal connected in
    // setProfiles().
    m_profiles->remove(uuid);
}

void ProfilesSection::useCurrent()
{
    if (!m_profiles || currentUuid().isEmpty())
        return;
    // The list says which one is in use now; an older message would speak of another moment.
    m_message->clear();
    // The bold row and the "(in use)" mark follow when preferredChanged runs fill().
    m_profiles->setPreferred(currentUuid());
}

void ProfilesSection::showMessage(const QString& text, bool error)
{
    m_message->setText(text);
    m_message->setProperty("error", error);
}
