/*
 * Lets the user edit a copy of a connection profile and checks the input before the dialog can
 * close with OK. The caller's profile is not touched: after acceptance the caller reads profile()
 * and password(), which are separate because an empty password field means "no change" and not "no
 * password". accept() relies on both the fields and the profile as it was given, since moving a
 * password to another store depends on where it was kept. The provider list can fill the fields,
 * which then pass the same checks as typed text.
 */
#include "ProfileDialog.h"

#include "pages/settings/ProviderListDialog.h"
#include "process/ModemSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ProfileDialog::ProfileDialog(
    const ConnectionProfile& profile, const QStringList& takenNames, QWidget* parent)
    : QDialog(parent)
    , m_profile(profile)
    , m_takenNames(takenNames)
    , m_name(new QLineEdit(profile.name, this))
    , m_apn(new QLineEdit(profile.apn, this))
    , m_user(new QLineEdit(profile.user, this))
    , m_password(new QLineEdit(this))
    , m_keptBySystem(new QCheckBox(tr("Keep the password in the system's settings"), this))
    , m_passwordNote(new QLabel(this))
    , m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("profileDialog"));
    // A profile without a uuid has not been saved yet; the same test tells new from existing
    // throughout the dialog.
    setWindowTitle(profile.uuid.isEmpty() ? tr("New profile") : tr("Edit profile"));
    m_name->setObjectName(QStringLiteral("profileName"));
    m_apn->setObjectName(QStringLiteral("profileApn"));
    m_user->setObjectName(QStringLiteral("profileUser"));
    m_password->setObjectName(QStringLiteral("profilePassword"));
    m_keptBySystem->setObjectName(QStringLiteral("profileKeptBySystem"));
    m_passwordNote->setObjectName(QStringLiteral("profilePasswordNote"));
    m_error->setObjectName(QStringLiteral("profileError"));
    m_error->setTextFormat(Qt::PlainText);
    // The fields already hold the profile's values, and Qt cuts a text that is longer than the
    // limit set here.
    m_name->setMaxLength(ConnectionProfile::MaximumNameLength);
    m_apn->setMaxLength(ConnectionProfile::MaximumApnLength);
    m_user->setMaxLength(ConnectionProfile::MaximumUserLength);
    m_password->setMaxLength(ConnectionProfile::MaximumPasswordLength);
    m_password->setEchoMode(QLineEdit::Password);
    if (!profile.uuid.isEmpty() && !profile.user.isEmpty())
        // Whether the profile has a password is NetworkManager's secret: only say what empty does.
        m_password->setPlaceholderText(tr("Left empty, the password stays as it is"));
    // The box can show just two of the four storage kinds. AskEveryTime and NotRequired leave it
    // unticked like UserAgent, and profile() tells them apart again.
    m_keptBySystem->setChecked(
        profile.passwordStorage == ConnectionProfile::PasswordStorage::System);
    m_keptBySystem->setToolTip(tr("Otherwise your desktop keeps the password in your key ring, "
                                  "its password store, and asks for it when it has none."));
    m_apn->setToolTip(tr("The access point name (APN) that your operator gives, such as "
                         "internet.example.com. Help says where to find it."));
    // Set by another tool; kept unless the user types a password or picks where it is kept.
    switch (profile.passwordStorage) {
    case ConnectionProfile::PasswordStorage::AskEveryTime:
        m_passwordNote->setText(tr("The password is asked for each time you connect and is not "
                                   "saved. Type one here to keep it."));
        break;
    case ConnectionProfile::PasswordStorage::NotRequired:
        m_passwordNote->setText(
            tr("This profile is set to need no password. Type one here to keep it."));
        break;
    case ConnectionProfile::PasswordStorage::UserAgent:
    case ConnectionProfile::PasswordStorage::System:
        break;
    }
    m_passwordNote->setWordWrap(true);
    // The note has a text only for the two storage kinds set above; for the others it takes no
    // room in the form.
    m_passwordNote->setVisible(!m_passwordNote->text().isEmpty());
    m_error->setWordWrap(true);
    m_error->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("profileButtons"));
    // This reaches the accept() below, so OK closes the dialog only when its checks pass.
    connect(buttons, &QDialogButtonBox::accepted, this, &ProfileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProfileDialog::reject);

    auto* fromList = new QPushButton(tr("Choose from the Pro&vider List…"), this);
    fromList->setObjectName(QStringLiteral("providerListButton"));
    connect(fromList, &QPushButton::clicked, this, &ProfileDialog::chooseFromList);

    auto* form = new QFormLayout;
    form->addRow(fromList);
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("&Access point:"), m_apn);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);
    form->addRow(m_keptBySystem);
    form->addRow(m_passwordNote);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);

    // Without a user name there is no login, so no password either.
    const auto updateLogin = [this] {
        // Disabling keeps what was typed, so a user name removed and entered again brings the
        // password back into use. Meanwhile password() ignores it.
        const bool login = !m_user->text().isEmpty();
        m_password->setEnabled(login);
        m_keptBySystem->setEnabled(login);
    };
    // textChanged also fires for setText(), so a user name filled in from the provider list
    // updates the password field too. The call after it sets the initial state.
    connect(m_user, &QLineEdit::textChanged, this, updateLogin);
    updateLogin();
    // An error goes as soon as the user mends the input.
    for (QLineEdit* field : { m_name, m_apn, m_user, m_password })
        connect(field, &QLineEdit::textEdited, m_error, &QWidget::hide);
}

ProfileDialog::~ProfileDialog()
{
    // The field is a child widget, deleted later by the base class, so it still exists here.
    m_password->clear();
}

// Starts from the profile as it was given, so the uuid and other values without a field here are
// carried over. Name and access point lose outer spaces; the user name is taken as typed.
ConnectionProfile ProfileDialog::profile() const
{
    ConnectionProfile profile = m_profile;
    profile.name = m_name->text().trimmed();
    profile.apn = m_apn->text().trimmed();
    profile.user = m_user->text();
    // Both kinds look like an unticked box. With AskEveryTime, box unticked and no password typed,
    // the storage stays AskEveryTime; typing a password makes it UserAgent, and ticking the box
    // makes it System.
    const bool setElsewhere
        = m_profile.passwordStorage == ConnectionProfile::PasswordStorage::AskEveryTime
        || m_profile.passwordStorage == ConnectionProfile::PasswordStorage::NotRequired;
    if (m_keptBySystem->isChecked())
        profile.passwordStorage = ConnectionProfile::PasswordStorage::System;
    else if (!setElsewhere || !m_password->text().isEmpty())
        profile.passwordStorage = ConnectionProfile::PasswordStorage::UserAgent;
    return profile;
}

// Returns a password only if one was typed and there is a user name to go with it. The caller must
// treat no value as "leave it", not as an empty password.
std::optional<QString> ProfileDialog::password() const
{
    // Left empty: the secret NetworkManager holds stays, or is asked for when connecting.
    if (m_password->text().isEmpty() || m_user->text().isEmpty())
        return std::nullopt;
    return m_password->text();
}

void ProfileDialog::accept()
{
    const ConnectionProfile edited = profile();
    const std::pair<QString, QLineEdit*> checks[] = {
        { ConnectionProfile::nameError(edited.name), m_name },
        { ConnectionProfile::apnError(edited.apn), m_apn },
        { ConnectionProfile::userError(edited.user), m_user },
        { ConnectionProfile::passwordError(m_password->text()), m_password },
    };
    // The checks stand in the order of the fields in the form, and an empty text means the value
    // is fine. The first failure is shown and the dialog stays open.
    for (const auto& check : checks) {
        if (!check.first.isEmpty()) {
            showError(check.first, check.second);
            return;
        }
    }
    // The secret stays where it is kept; moving it between the key ring and the system takes
    // the password itself.
    if (!m_profile.uuid.isEmpty() && !m_profile.user.isEmpty() && !edited.user.isEmpty()
        && edited.passwordStorage != m_profile.passwordStorage && m_password->text().isEmpty()) {
        // Example: a profile kept by UserAgent has its box ticked and the password left empty. Its
        // storage would become System with no password to put there, so it is asked for. New
        // profiles, and those that had no user name before, have no stored password to move and
        // skip this.
        showError(tr("Enter the password again to change where it is kept."), m_password);
        return;
    }
    for (const QString& taken : m_takenNames) {
        // Case does not count, so "home" clashes with "Home". The name was trimmed by profile(),
        // so added spaces do not get round it.
        if (taken.compare(edited.name, Qt::CaseInsensitive) == 0) {
            showError(tr("There is already a profile named “%1”.").arg(edited.name), m_name);
            return;
        }
    }
    // Emits accepted(), on which the caller reads the fields. With WA_DeleteOnClose Qt deletes the
    // dialog later from the event loop, so they are still there.
    QDialog::accept();
}

void ProfileDialog::chooseFromList()
{
    auto* dialog = new ProviderListDialog(ModemSettings::providerDatabase(), m_simOperatorId, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // isModified() becomes true when the user types, and setText() resets it. So a new profile's
    // suggested name is replaced by the first pick and again by a second one, but a typed name
    // stays. An existing profile is renamed only if its name field is empty.
    connect(dialog, &ProviderListDialog::chosen, this, [this](const ProviderChoice& choice) {
        // Filled in, still to be edited: the list can be out of date.
        // A new profile's name follows the choice until the user gives one.
        if (m_name->text().trimmed().isEmpty()
            || (m_profile.uuid.isEmpty() && !m_name->isModified()))
            m_name->setText(choice.profileName());
        m_apn->setText(choice.apn.apn);
        // User name and password are replaced even when the choice has none, so no login of an
        // earlier pick remains with another provider's access point.
        m_user->setText(choice.apn.username);
        m_password->setText(choice.apn.password);
        m_apn->setFocus();
    });
    dialog->open();
}

void ProfileDialog::showError(const QString& text, QLineEdit* field)
{
    m_error->setText(text);
    m_error->setVisible(true);
    field->setFocus();
    // With the text selected, typing replaces the refused value at once.
    field->selectAll();
}
