#include "PhonebookPage.h"

#include "ContactListModel.h"

#include <ContactStore.h>
#include <Database.h>
#include <PhoneNumber.h>
#include <VCard.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

PhonebookPage::PhonebookPage(Database* database, ContactStore* contacts, QWidget* parent)
    : QWidget(parent)
    , m_contacts(contacts)
    , m_database(database)
    , m_problemBox(new QWidget(this))
    , m_problem(new QLabel(m_problemBox))
    , m_retryButton(new QPushButton(m_problemBox))
    , m_startNewButton(new QPushButton(m_problemBox))
    , m_search(new QLineEdit(this))
    , m_model(new ContactListModel(this))
    , m_list(new QListView(this))
    , m_nameLabel(new QLabel(this))
    , m_name(new QLineEdit(this))
    , m_numbersLabel(new QLabel(this))
    , m_numbers(new QPlainTextEdit(this))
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
    m_problem->setTextFormat(Qt::PlainText);
    m_retryButton->setObjectName(QStringLiteral("retryDatabaseButton"));
    m_startNewButton->setObjectName(QStringLiteral("startNewDatabaseButton"));
    m_search->setObjectName(QStringLiteral("contactSearch"));
    m_search->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("contactList"));
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_name->setObjectName(QStringLiteral("contactName"));
    m_numbers->setObjectName(QStringLiteral("contactNumbers"));
    m_numbers->setTabChangesFocus(true);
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
    form->addRow(m_noteLabel, m_note);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_newButton);
    actions->addWidget(m_saveButton);
    actions->addWidget(m_deleteButton);
    actions->addStretch(1);
    actions->addWidget(m_writeButton);
    auto* right = new QVBoxLayout;
    right->addLayout(form, 1);
    right->addLayout(actions);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_problemBox);
    layout->addLayout(columns, 1);
    layout->addWidget(m_status);

    connect(m_search, &QLineEdit::textChanged, this, &PhonebookPage::search);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &PhonebookPage::showSelected);
    connect(m_newButton, &QPushButton::clicked, this, &PhonebookPage::newContact);
    connect(m_saveButton, &QPushButton::clicked, this, &PhonebookPage::save);
    connect(m_deleteButton, &QPushButton::clicked, this, &PhonebookPage::removeSelected);
    connect(m_writeButton, &QPushButton::clicked, this, &PhonebookPage::write);
    connect(m_importButton, &QPushButton::clicked, this, &PhonebookPage::chooseImport);
    connect(m_exportButton, &QPushButton::clicked, this, &PhonebookPage::chooseExport);
    connect(m_retryButton, &QPushButton::clicked, this, &PhonebookPage::retry);
    connect(m_startNewButton, &QPushButton::clicked, this, &PhonebookPage::startNew);
    if (m_contacts)
        connect(m_contacts, &ContactStore::changed, this, &PhonebookPage::search);

    retranslate();
    updateDatabaseState();
}

bool PhonebookPage::importFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setStatus(tr("%1 cannot be read: %2")
                      .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    VCard::Result result = VCard::read(file.readAll());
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
        contact.numbers = kept;
    }
    if (!m_contacts || !m_contacts->addAll(result.contacts)) {
        setStatus(tr("Nothing was imported from %1. %2")
                      .arg(QDir::toNativeSeparators(fileName),
                          m_contacts ? m_contacts->errorString() : QString()));
        updateDatabaseState();
        return false;
    }
    const QLocale locale;
    QString text
        = tr("Imported %1 contacts from %2.")
              .arg(locale.toString(result.contacts.size()), QDir::toNativeSeparators(fileName));
    if (!result.ignored.isEmpty())
        text += QLatin1Char(' ')
            + tr("Left out, as the phonebook does not keep them: %1.")
                  .arg(result.ignored.join(QLatin1String(", ")));
    if (numbersLeftOut > 0)
        text += QLatin1Char(' ')
            + tr("Numbers left out that are not phone numbers: %1.")
                  .arg(locale.toString(numbersLeftOut));
    setStatus(text);
    return true;
}

bool PhonebookPage::exportFile(const QString& fileName)
{
    const QVector<Contact> contacts = m_contacts ? m_contacts->contacts() : QVector<Contact>();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(VCard::write(contacts)) < 0
        || !file.commit()) {
        setStatus(tr("%1 cannot be written: %2")
                      .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    setStatus(tr("Exported %1 contacts to %2.")
                  .arg(QLocale().toString(contacts.size()), QDir::toNativeSeparators(fileName)));
    return true;
}

void PhonebookPage::updateDatabaseState()
{
    const bool open = m_database && m_database->isOpen();
    m_problemBox->setVisible(!open);
    if (!open && m_database) {
        m_problem->setText(m_database->errorString());
        m_startNewButton->setVisible(m_database->canStartNew());
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { m_search, m_list, m_name, m_numbers,
             m_note, m_newButton, m_saveButton, m_deleteButton, m_importButton, m_exportButton })
        widget->setEnabled(open);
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
    m_model->show(m_contacts ? m_contacts->index() : nullptr, m_search->text());
    const int row = m_model->rowOf(m_editing);
    if (row >= 0) {
        const QSignalBlocker blocker(m_list->selectionModel());
        m_list->setCurrentIndex(m_model->index(row));
    }
    m_deleteButton->setEnabled(m_editing != 0 && m_database && m_database->isOpen());
}

void PhonebookPage::showSelected()
{
    const qint64 id = selectedId();
    if (id == 0 || !m_contacts)
        return;
    const Contact contact = m_contacts->contact(id);
    m_editing = contact.id;
    m_name->setText(contact.name);
    m_numbers->setPlainText(contact.numbers.join(QLatin1Char('\n')));
    m_note->setPlainText(contact.note);
    m_deleteButton->setEnabled(m_editing != 0);
}

void PhonebookPage::newContact()
{
    m_list->setCurrentIndex(QModelIndex());
    m_editing = 0;
    m_name->clear();
    m_numbers->clear();
    m_note->clear();
    m_deleteButton->setEnabled(false);
    m_name->setFocus();
}

void PhonebookPage::save()
{
    if (!m_contacts)
        return;
    Contact contact = formContact();
    const bool done = contact.id == 0 ? m_contacts->add(contact) : m_contacts->update(contact);
    if (!done) {
        // The form keeps what was typed.
        setStatus(m_contacts->errorString());
        updateDatabaseState();
        return;
    }
    m_editing = contact.id;
    search();
    setStatus(tr("%1 is saved.").arg(contact.name));
}

void PhonebookPage::removeSelected()
{
    if (!m_contacts || m_editing == 0)
        return;
    const Contact contact = m_contacts->contact(m_editing);
    const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Delete contact"),
        tr("Delete %1 from the phonebook?").arg(contact.name), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (!m_contacts->remove(contact.id)) {
        setStatus(m_contacts->errorString());
        return;
    }
    newContact();
    setStatus(tr("%1 is deleted.").arg(contact.name));
}

void PhonebookPage::write()
{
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
    m_database->open(m_database->fileName());
    if (m_contacts)
        m_contacts->reload();
    updateDatabaseState();
    emit databaseReopened();
}

void PhonebookPage::startNew()
{
    if (!m_database)
        return;
    QString keptAs;
    if (m_database->keepAsideAndStartNew(&keptAs))
        setStatus(tr("The old database is kept as %1; the phonebook starts empty.")
                      .arg(QDir::toNativeSeparators(keptAs)));
    if (m_contacts)
        m_contacts->reload();
    updateDatabaseState();
    emit databaseReopened();
}

void PhonebookPage::setStatus(const QString& text)
{
    m_status->setText(text);
}

void PhonebookPage::retranslate()
{
    m_retryButton->setText(tr("Try &again"));
    m_startNewButton->setText(tr("&Keep aside and start new"));
    m_search->setPlaceholderText(tr("Search by name or number"));
    m_nameLabel->setText(tr("&Name:"));
    m_numbersLabel->setText(tr("N&umbers:"));
    m_numbers->setPlaceholderText(tr("One number per line"));
    m_noteLabel->setText(tr("N&ote:"));
    m_newButton->setText(tr("&New contact"));
    m_saveButton->setText(tr("&Save"));
    m_deleteButton->setText(tr("&Delete"));
    m_writeButton->setText(tr("&Write message"));
    m_importButton->setText(tr("&Import…"));
    m_exportButton->setText(tr("E&xport…"));
}

Contact PhonebookPage::formContact() const
{
    Contact contact;
    contact.id = m_editing;
    contact.name = m_name->text().trimmed();
    for (const QString& line : m_numbers->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            contact.numbers.append(line.trimmed());
    }
    contact.note = m_note->toPlainText();
    return contact;
}

qint64 PhonebookPage::selectedId() const
{
    return m_model->idAt(m_list->currentIndex().row());
}
