/*
 * Lets the user search, edit, import and export contacts, and deals with a database that cannot be
 * opened. Two fields tie the list to the form: m_editing is the id of the contact in the form, 0
 * for a new one, and m_shown is that contact as it was last loaded or saved. Before the form gets
 * other content, mayLeaveForm() compares it with m_shown and offers to save. Changes in the store
 * lead to search(), which rebuilds the list and finds the edited contact again. After opening or
 * failing, updateDatabaseState() decides what is enabled and whether to retry.
 */
#include "PhonebookPage.h"

#include "ContactListModel.h"
#include "pages/ExportTarget.h"
#include "window/OutsideText.h"

#include <ContactStore.h>
#include <Database.h>
#include <PhoneNumber.h>
#include <RegularFile.h>
#include <VCard.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <unistd.h>

namespace {

// Adds to contact the numbers and e-mail addresses of other it lacks, and other's note when it
// has none; false when other brings nothing new.
bool mergeInto(Contact& contact, const Contact& other)
{
    bool changed = false;
    // Compared with the numbers appended so far as well, so that one listed twice in other is
    // added once.
    for (const QString& number : other.numbers) {
        const bool known = std::any_of(contact.numbers.cbegin(), contact.numbers.cend(),
            [&number](const QString& mine) { return Contact::sameNumber(number, mine); });
        if (!known) {
            contact.numbers.append(number);
            changed = true;
        }
    }
    for (const QString& email : other.emails) {
        if (!contact.emails.contains(email, Qt::CaseInsensitive)) {
            contact.emails.append(email);
            changed = true;
        }
    }
    // Notes are not joined: one that is there already wins, and a different one in other does not
    // count as something new.
    if (contact.note.isEmpty() && !other.note.isEmpty()) {
        contact.note = other.note;
        changed = true;
    }
    return changed;
}

// How many entries of a list an import's report names.
constexpr int ReportedEntries = 5;
// How long a file locked by another program is left before the page tries it again.
constexpr int LockedRetryInterval = 2000;

} // namespace

PhonebookPage::PhonebookPage(Database* database, ContactStore* contacts, QWidget* parent)
    : QWidget(parent)
    , m_contacts(contacts)
    , m_database(database)
    , m_problemBox(new QWidget(this))
    , m_problem(new QLabel(m_problemBox))
    , m_retryButton(new QPushButton(m_problemBox))
    , m_startNewButton(new QPushButton(m_problemBox))
    , m_retryTimer(new QTimer(this))
    , m_search(new QLineEdit(this))
    , m_model(new ContactListModel(this))
    , m_list(new QListView(this))
    , m_nameLabel(new QLabel(this))
    , m_name(new QLineEdit(this))
    , m_numbersLabel(new QLabel(this))
    , m_numbers(new QPlainTextEdit(this))
    , m_emailsLabel(new QLabel(this))
    , m_emails(new QPlainTextEdit(this))
    , m_noteLabel(new QLabel(this))
    , m_note(new QPlainTextEdit(this))
    , m_newButton(new QPushButton(this))
    , m_saveButton(new QPushButton(this))
    , m_deleteButton(new QPushButton(this))
    , m_writeButton(new QPushButton(this))
    , m_importButton(new QPushButton(this))
    , m_exportButton(new QPushButton(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("phonebookContent"));
    m_problemBox->setObjectName(QStringLiteral("databaseProblem"));
    m_problem->setObjectName(QStringLiteral("databaseProblemText"));
    m_problem->setWordWrap(true);
    // The message may contain file names and other outside text, which must not be read as markup.
    m_problem->setTextFormat(Qt::PlainText);
    m_retryButton->setObjectName(QStringLiteral("retryDatabaseButton"));
    m_startNewButton->setObjectName(QStringLiteral("startNewDatabaseButton"));
    m_search->setObjectName(QStringLiteral("contactSearch"));
    m_search->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("contactList"));
    // Setting the model creates the list's selection model, so this has to come before the
    // connection to selectionModel() below.
    m_list->setModel(m_model);
    // The view can then measure one row and take the others to be alike, which matters for a long
    // phonebook.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_name->setObjectName(QStringLiteral("contactName"));
    m_numbers->setObjectName(QStringLiteral("contactNumbers"));
    // Tab leads on to the next field, as in the single-line ones, and is not typed into the text.
    m_numbers->setTabChangesFocus(true);
    m_emails->setObjectName(QStringLiteral("contactEmails"));
    m_emails->setTabChangesFocus(true);
    m_note->setObjectName(QStringLiteral("contactNote"));
    m_note->setTabChangesFocus(true);
    m_newButton->setObjectName(QStringLiteral("newContactButton"));
    m_saveButton->setObjectName(QStringLiteral("saveContactButton"));
    m_deleteButton->setObjectName(QStringLiteral("deleteContactButton"));
    m_writeButton->setObjectName(QStringLiteral("writeMessageButton"));
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_status->setObjectName(QStringLiteral("phonebookStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_nameLabel->setBuddy(m_name);
    m_numbersLabel->setBuddy(m_numbers);
    m_emailsLabel->setBuddy(m_emails);
    m_noteLabel->setBuddy(m_note);

    auto* problemLayout = new QHBoxLayout(m_problemBox);
    problemLayout->setContentsMargins(0, 0, 0, 0);
    problemLayout->addWidget(m_problem, 1);
    problemLayout->addWidget(m_retryButton);
    problemLayout->addWidget(m_startNewButton);

    auto* left = new QVBoxLayout;
    left->addWidget(m_search);
    left->addWidget(m_list, 1);
    auto* exchange = new QHBoxLayout;
    exchange->addWidget(m_importButton);
    exchange->addWidget(m_exportButton);
    exchange->addStretch(1);
    left->addLayout(exchange);

    auto* form = new QFormLayout;
    form->addRow(m_nameLabel, m_name);
    form->addRow(m_numbersLabel, m_numbers);
    form->addRow(m_emailsLabel, m_emails);
    form->addRow(m_noteLabel, m_note);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_newButton);
    actions->addWidget(m_saveButton);
    actions->addWidget(m_deleteButton);
    actions->addStretch(1);
    // On a row of its own: beside the others it would not fit the smallest window in German.
    auto* writing = new QHBoxLayout;
    writing->addStretch(1);
    writing->addWidget(m_writeButton);
    auto* right = new QVBoxLayout;
    right->addLayout(form, 1);
    right->addLayout(actions);
    right->addLayout(writing);
    // Beside the buttons that lead to it, so that it is seen where the user looks.
    right->addWidget(m_status);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_problemBox);
    layout->addLayout(columns, 1);

    connect(m_search, &QLineEdit::textChanged, this, &PhonebookPage::search);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &PhonebookPage::showSelected);
    connect(m_newButton, &QPushButton::clicked, this, &PhonebookPage::newContact);
    connect(m_saveButton, &QPushButton::clicked, this, &PhonebookPage::save);
    connect(m_name, &QLineEdit::returnPressed, this, &PhonebookPage::save);
    // A complaint about the form goes away once the user starts to correct it; other messages
    // stay. The plain text fields also report changes made by the code, so loading another contact
    // clears a complaint too.
    const auto mended = [this] {
        if (m_statusIsProblem)
            setStatus(QString());
    };
    connect(m_name, &QLineEdit::textEdited, this, mended);
    connect(m_numbers, &QPlainTextEdit::textChanged, this, mended);
    connect(m_note, &QPlainTextEdit::textChanged, this, mended);
    connect(m_deleteButton, &QPushButton::clicked, this, &PhonebookPage::removeSelected);
    connect(m_writeButton, &QPushButton::clicked, this, &PhonebookPage::write);
    connect(m_importButton, &QPushButton::clicked, this, &PhonebookPage::chooseImport);
    connect(m_exportButton, &QPushButton::clicked, this, &PhonebookPage::chooseExport);
    connect(m_retryButton, &QPushButton::clicked, this, &PhonebookPage::retry);
    // Fires once; updateDatabaseState() starts it again after each attempt for as long as the file
    // is locked.
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(LockedRetryInterval);
    connect(m_retryTimer, &QTimer::timeout, this, &PhonebookPage::retry);
    connect(m_startNewButton, &QPushButton::clicked, this, &PhonebookPage::startNew);
    if (m_contacts)
        connect(m_contacts, &ContactStore::changed, this, &PhonebookPage::search);

    retranslate();
    // Sets the enabled state and fills the list through search(), so the page is complete when the
    // constructor returns.
    updateDatabaseState();
}

bool PhonebookPage::importFile(const QString& fileName)
{
    // Opened as a regular file only: a pipe or a device would hold the window until someone
    // writes to it.
    struct stat status { };
    QString reason;
    const int fd = RegularFile::open(QFile::encodeName(fileName), &status, &reason);
    // Something that exists but is no regular file gets a clearer message than the system's
    // reason. There is no descriptor to close on this path.
    if (fd < 0) {
        const QFileInfo info(fileName);
        setStatus(info.exists() && !info.isFile()
                ? ExportTarget::notAFile(fileName)
                : tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(fileName), reason));
        return false;
    }
    // The size is checked before reading, so that an oversized file is never loaded into memory.
    // From here on the descriptor is ours, and is closed both on this path and after reading.
    if (status.st_size > VCard::MaximumFileSize) {
        ::close(fd);
        setStatus(tr("Nothing was imported from %1. %2")
                      .arg(QDir::toNativeSeparators(fileName), VCard::tooLargeText()));
        return false;
    }
    const QByteArray data = RegularFile::readAll(fd, status.st_size);
    ::close(fd);
    VCard::Result result = VCard::read(data);
    // An error means the file as a whole gave nothing usable; complaints about single entries come
    // in result.problems and do not stop the import.
    if (!result.error.isEmpty()) {
        setStatus(tr("Nothing was imported from %1. %2")
                      .arg(QDir::toNativeSeparators(fileName), result.error));
        return false;
    }
    // A number no message can go to stays out; the contact comes in all the same.
    int numbersLeftOut = 0;
    for (Contact& contact : result.contacts) {
        QStringList kept;
        for (const QString& number : contact.numbers) {
            if (PhoneNumber::normalized(number).isEmpty())
                ++numbersLeftOut;
            else
                kept.append(number);
        }
        // Replaced before duplicates are looked for, so that a number left out does not count as
        // something new for a contact already there.
        contact.numbers = kept;
    }
    // Tested after the file has been read, so a faulty file is reported as such even without a
    // database.
    if (!m_contacts || !m_database) {
        setStatus(tr("Nothing was imported from %1.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    // A contact already there, or twice in the file, comes in once: with nothing new it is
    // skipped, else the one there gains what it lacks.
    QHash<QString, Contact> known;
    for (const Contact& contact : m_contacts->contacts())
        known.insert(contact.name.toCaseFolded(), contact);
    // Three books are kept: added holds new contacts, addedAt finds them by name, and merged holds
    // contacts of the phonebook that gained something, by id.
    QVector<Contact> added;
    QHash<QString, int> addedAt;
    QHash<qint64, Contact> merged;
    int skipped = 0;
    for (const Contact& contact : qAsConst(result.contacts)) {
        // Contacts are matched by name alone, regardless of case: "ANN" in the file meets "Ann" in
        // the phonebook.
        const QString key = contact.name.trimmed().toCaseFolded();
        // Points into added or known and is good for this turn only, since a later append may move
        // the elements of added.
        Contact* target = nullptr;
        if (addedAt.contains(key))
            target = &added[addedAt.value(key)];
        else if (known.contains(key))
            target = &known[key];
        if (!target) {
            // The position is noted before the append, when size() is still the index the new
            // contact will get.
            addedAt.insert(key, added.size());
            added.append(contact);
        } else if (!mergeInto(*target, contact)) {
            ++skipped;
        } else if (target->id != 0) {
            // An id other than 0 means the contact is in the store and needs an update; one in
            // added was changed in place. If Ann has one number and the file lists her twice with
            // a new one each time, the second turn builds on the first, and merged ends with a
            // single Ann with three numbers.
            merged.insert(target->id, *target);
        }
    }
    // The new and the merged contacts are written in one transaction, with false reporting a
    // failed write. The message below that nothing was imported depends on their standing or
    // falling together.
    const bool done = m_database->transact([&] {
        if (!added.isEmpty() && !m_contacts->addAll(added))
            return false;
        for (const Contact& contact : qAsConst(merged)) {
            if (!m_contacts->update(contact))
                return false;
        }
        return true;
    });
    if (!done) {
        setStatus(tr("Nothing was imported from %1. %2")
                      .arg(QDir::toNativeSeparators(fileName), m_contacts->errorString()));
        // The failure may have to do with the database itself, so the page looks at its state
        // again.
        updateDatabaseState();
        return false;
    }
    // The report begins with the number of new contacts, even 0, and gains a sentence for each
    // other outcome that occurred.
    QStringList parts { tr("Imported %Ln contact(s) from %1.", nullptr, int(added.size()))
                            .arg(QDir::toNativeSeparators(fileName)) };
    if (!merged.isEmpty())
        parts.append(tr(
            "%n already in the phonebook gained what they lacked.", nullptr, int(merged.size())));
    if (skipped > 0)
        parts.append(tr("%n already in the phonebook skipped.", nullptr, skipped));
    if (!result.problems.isEmpty())
        parts.append(shortList(result.problems, QStringLiteral(" ")));
    if (!result.ignored.isEmpty())
        parts.append(tr("Left out, as the phonebook does not keep them: %1.")
                         .arg(shortList(result.ignored, QStringLiteral(", "))));
    if (numbersLeftOut > 0)
        parts.append(
            tr("%Ln number(s) left out that are not phone numbers.", nullptr, numbersLeftOut));
    setStatus(parts.join(QLatin1Char(' ')));
    return true;
}

bool PhonebookPage::exportFile(const QString& fileName)
{
    // Asked before the file is opened, so that a refused target is not touched.
    const QString refusal = ExportTarget::problem(fileName);
    if (!refusal.isEmpty()) {
        setStatus(refusal);
        return false;
    }
    const QVector<Contact> contacts = m_contacts ? m_contacts->contacts() : QVector<Contact>();
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and puts it in place at commit(). When a step fails the
    // later ones are skipped, and a file already there under this name keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(VCard::write(contacts)) < 0
        || !file.commit()) {
        setStatus(tr("%1 cannot be written: %2")
                      .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    setStatus(tr("Exported %Ln contact(s) to %1.", nullptr, int(contacts.size()))
                  .arg(QDir::toNativeSeparators(fileName)));
    return true;
}

void PhonebookPage::updateDatabaseState()
{
    // No database object counts as not open: the problem box shows and the controls are disabled.
    const bool open = m_database && m_database->isOpen();
    m_problemBox->setVisible(!open);
    if (!open && m_database) {
        m_problem->setText(m_database->errorString());
        m_startNewButton->setVisible(m_database->canStartNew());
    }
    // Only a lock held by another program may pass by itself, so other problems wait for the user.
    // retry() comes back here, which keeps the attempts going until the lock is gone.
    if (!open && m_database && m_database->problem() == Database::Problem::Locked)
        m_retryTimer->start();
    else
        m_retryTimer->stop();
    // The write button is not among them: it needs a number in the form and no database.
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_search, m_list, m_name, m_numbers, m_emails, m_note,
            m_newButton, m_saveButton, m_deleteButton, m_importButton, m_exportButton })
        widget->setEnabled(open);
    // Must follow the loop, which enables the delete button whenever the database is open;
    // search() then sets it by whether a stored contact is in the form.
    search();
}

void PhonebookPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PhonebookPage::search()
{
    // The index is asked for anew each time, so that changes in the store show up. This replaces
    // the rows, and with them the list's current one is lost.
    m_model->show(m_contacts ? m_contacts->index() : nullptr, m_search->text());
    const int row = m_model->rowOf(m_editing);
    // The edited contact is marked again when it matches the search. When it does not, the form
    // keeps it all the same, with nothing marked in the list.
    if (row >= 0) {
        // Moving the mark here is no choice by the user and must not run showSelected().
        const QSignalBlocker blocker(m_list->selectionModel());
        m_list->setCurrentIndex(m_model->index(row));
    }
    m_deleteButton->setEnabled(m_editing != 0 && m_database && m_database->isOpen());
}

void PhonebookPage::showSelected()
{
    // Read before mayLeaveForm(), which may save and thereby rebuild the list with the old contact
    // marked.
    const qint64 id = selectedId();
    // For the contact already in the form nothing is loaded, as that would replace what has been
    // typed.
    if (id == 0 || !m_contacts || id == m_editing)
        return;
    if (!mayLeaveForm()) {
        // The user stays with the old contact, so the list, which has already moved on, is set
        // back to it.
        selectInList(m_editing);
        return;
    }
    // If the old contact was saved on the way, search() put the mark back on it, and it has to be
    // moved to the chosen one again.
    selectInList(id);
    const Contact contact = m_contacts->contact(id);
    // The measure for later changes: mayLeaveForm() compares the form with this copy.
    m_shown = contact;
    m_editing = contact.id;
    m_name->setText(contact.name);
    m_numbers->setPlainText(contact.numbers.join(QLatin1Char('\n')));
    m_emails->setPlainText(contact.emails.join(QLatin1Char('\n')));
    m_note->setPlainText(contact.note);
    m_deleteButton->setEnabled(m_editing != 0);
}

void PhonebookPage::newContact()
{
    // Asked first, because everything below throws the form's content away.
    if (!mayLeaveForm())
        return;
    selectInList(0);
    m_editing = 0;
    // An empty contact equals the empty form, so leaving it untouched raises no question.
    m_shown = Contact();
    m_name->clear();
    m_numbers->clear();
    m_emails->clear();
    m_note->clear();
    m_deleteButton->setEnabled(false);
    m_name->setFocus();
    reveal(m_name);
}

void PhonebookPage::save()
{
    if (!m_contacts)
        return;
    Contact contact = formContact();
    // Id 0 is a contact the store does not have yet; with any other id the stored one is replaced.
    const bool done = contact.id == 0 ? m_contacts->add(contact) : m_contacts->update(contact);
    if (!done) {
        // The form keeps what was typed.
        setStatus(m_contacts->errorString(), true);
        // A failed write may mean that the database is no longer usable, in which case the problem
        // box appears and the controls are disabled.
        updateDatabaseState();
        return;
    }
    // Both are set before search(), which marks the row of m_editing. If the id stayed 0 after
    // adding, the next save would add the contact a second time.
    m_editing = contact.id;
    m_shown = contact;
    search();
    // Also resets m_statusIsProblem, by which mayLeaveForm() tells that the saving worked.
    setStatus(tr("%1 is saved.").arg(OutsideText::isolated(contact.name)));
}

void PhonebookPage::removeSelected()
{
    if (!m_contacts || m_editing == 0)
        return;
    // Taken from the store, so that the question gives the saved name and not one half typed in
    // the form.
    const Contact contact = m_contacts->contact(m_editing);
    if (!OutsideText::confirm(this, tr("Delete contact"),
            tr("Delete %1 from the phonebook?").arg(OutsideText::isolated(contact.name))))
        return;
    if (!m_contacts->remove(contact.id)) {
        // The form and m_editing are left as they are, so the contact can still be worked with.
        setStatus(m_contacts->errorString());
        return;
    }
    // Makes the form count as unchanged. Without it newContact() would offer to save edits to the
    // contact just deleted.
    m_shown = formContact();
    newContact();
    setStatus(tr("%1 is deleted.").arg(OutsideText::isolated(contact.name)));
}

void PhonebookPage::write()
{
    // Taken from the form and not from the store, so a number typed but not saved can be written
    // to. Blank lines are dropped by formContact(), so the first entry is the first real number.
    const QStringList numbers = formContact().numbers;
    if (numbers.isEmpty()) {
        setStatus(tr("The contact has no number to write to."));
        return;
    }
    emit writeMessage(numbers.constFirst());
}

void PhonebookPage::chooseImport()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Import contacts"), QString(), tr("vCard files (*.vcf *.vcard);;All files (*)"));
    if (!fileName.isEmpty())
        importFile(fileName);
}

void PhonebookPage::chooseExport()
{
    QString fileName = QFileDialog::getSaveFileName(this, tr("Export contacts"),
        tr("contacts") + QStringLiteral(".vcf"), tr("vCard files (*.vcf *.vcard)"));
    if (fileName.isEmpty())
        return;
    if (!fileName.contains(QLatin1Char('.')))
        fileName += QStringLiteral(".vcf");
    exportFile(fileName);
}

void PhonebookPage::retry()
{
    if (!m_database)
        return;
    // The same file is opened again, then the contacts are reloaded, and only then is the state
    // updated, since that rebuilds the list from them.
    m_database->open(m_database->fileName());
    if (m_contacts)
        m_contacts->reload();
    updateDatabaseState();
    // Sent whatever came of the attempt, so a receiver has to look at the database to learn
    // whether it is open.
    emit databaseReopened();
}

void PhonebookPage::startNew()
{
    if (!m_database)
        return;
    QString keptAs;
    // The name of the file set aside is told only on success. Otherwise updateDatabaseState()
    // below shows the database's own error in the problem box.
    if (m_database->keepAsideAndStartNew(&keptAs))
        setStatus(tr("The old database is kept as %1; the phonebook starts empty.")
                      .arg(QDir::toNativeSeparators(keptAs)));
    if (m_contacts)
        m_contacts->reload();
    updateDatabaseState();
    emit databaseReopened();
}

QString PhonebookPage::shortList(const QStringList& entries, const QString& separator)
{
    // Eight entries give the first five followed by "and 3 more"; five or fewer are listed in
    // full.
    QString text = entries.mid(0, ReportedEntries).join(separator);
    if (entries.size() > ReportedEntries)
        text += separator + tr("and %n more", nullptr, int(entries.size() - ReportedEntries));
    return text;
}

void PhonebookPage::setStatus(const QString& text, bool problem)
{
    m_status->setText(text);
    // An empty text is never a problem, so clearing the line also clears the flag.
    m_statusIsProblem = problem && !text.isEmpty();
    // Only a problem scrolls the page to the message; other messages leave the view where it is.
    if (m_statusIsProblem)
        reveal(m_status);
}

// Returns whether the form may be given other content. On true the caller has to replace that
// content itself: after Discard the rejected text is still in the fields.
bool PhonebookPage::mayLeaveForm()
{
    const Contact edited = formContact();
    // formContact() carries m_editing as its id and trims the fields, so spaces added around a
    // name or number do not count as a change.
    if (!m_contacts || edited == m_shown)
        return true;
    const QMessageBox::StandardButton answer = OutsideText::ask(this, tr("Unsaved changes"),
        m_editing == 0 ? tr("Save the new contact?")
                       : tr("Save the changes to %1?").arg(OutsideText::isolated(m_shown.name)),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Discard)
        return true;
    const qint64 before = m_editing;
    save();
    // save() returns nothing, so its success is read from what it leaves behind: no problem in the
    // status line and, for a contact that was new, an id other than 0.
    return !m_statusIsProblem && (before != 0 || m_editing != 0);
}

void PhonebookPage::selectInList(qint64 id)
{
    // Without the blocker, setting the mark would run showSelected(), which would load a contact
    // or ask about unsaved changes again.
    const QSignalBlocker blocker(m_list->selectionModel());
    const int row = id != 0 ? m_model->rowOf(id) : -1;
    // An invalid index takes the mark away, for id 0 as well as for a contact the search does not
    // match.
    m_list->setCurrentIndex(row >= 0 ? m_model->index(row) : QModelIndex());
}

void PhonebookPage::reveal(QWidget* widget)
{
    QScrollArea* area = nullptr;
    // Climbs to the nearest scroll area around the page. When there is none, nothing needs
    // scrolling.
    for (QWidget* parent = widget->parentWidget(); parent && !area; parent = parent->parentWidget())
        area = qobject_cast<QScrollArea*>(parent);
    if (!area || !area->widget())
        return;
    // A new text may have changed the page's height: the page is laid out and sized to it
    // first, so that the widget is where it will stay.
    if (QLayout* layout = area->widget()->layout())
        layout->activate();
    // Sent and not posted, so that the area has dealt with it before the next step works out where
    // to scroll.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &request);
    area->ensureWidgetVisible(widget);
}

void PhonebookPage::retranslate()
{
    // Sets the fixed texts only. A message in the status line keeps its language until the next
    // one replaces it.
    m_retryButton->setText(tr("Try &again"));
    m_startNewButton->setText(tr("&Keep aside and start new"));
    m_search->setPlaceholderText(tr("Search by name or number"));
    m_nameLabel->setText(tr("&Name:"));
    m_numbersLabel->setText(tr("N&umbers:"));
    m_numbers->setPlaceholderText(tr("One number per line"));
    m_emailsLabel->setText(tr("E-&mail:"));
    m_emails->setPlaceholderText(tr("One address per line"));
    m_noteLabel->setText(tr("N&ote:"));
    m_newButton->setText(tr("New con&tact"));
    m_saveButton->setText(tr("&Save"));
    m_deleteButton->setText(tr("&Delete"));
    m_writeButton->setText(tr("&Write message"));
    m_importButton->setText(tr("&Import…"));
    m_exportButton->setText(tr("E&xport…"));
}

Contact PhonebookPage::formContact() const
{
    Contact contact;
    // The id comes along, so that save() can tell a new contact from a stored one.
    contact.id = m_editing;
    contact.name = m_name->text().trimmed();
    // One number per line: " 112 " and "110" with an empty line between them give the two entries
    // "112" and "110". The e-mail addresses are read the same way, while the note is kept exactly
    // as typed.
    for (const QString& line : m_numbers->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            contact.numbers.append(line.trimmed());
    }
    for (const QString& line : m_emails->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            contact.emails.append(line.trimmed());
    }
    contact.note = m_note->toPlainText();
    return contact;
}

qint64 PhonebookPage::selectedId() const
{
    // With no current row the index is invalid and its row is -1, for which idAt() gives 0.
    return m_model->idAt(m_list->currentIndex().row());
}
