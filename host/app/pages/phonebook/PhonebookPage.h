#pragma once

#include <Contact.h>

#include <QPointer>
#include <QWidget>

class ContactListModel;
class ContactStore;
class Database;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The phonebook module: the contacts with a search as you type, a form to add, edit and
// delete one, a way to write it a message, and vCard import and export. When the database
// cannot be used the page says why and offers what may help: trying again, or keeping the
// file aside and starting a new one.
class PhonebookPage : public QWidget {
    Q_OBJECT

public:
    PhonebookPage(Database* database, ContactStore* contacts, QWidget* parent = nullptr);

    // What the file menu's dialogs lead to; the result is shown on the page.
    bool importFile(const QString& fileName);
    bool exportFile(const QString& fileName);
    // Reflects whether the database is open, and why not.
    void updateDatabaseState();

signals:
    void writeMessage(const QString& number);
    // The database was opened again or replaced.
    void databaseReopened();

protected:
    void changeEvent(QEvent* event) override;

private:
    void search();
    void showSelected();
    void newContact();
    void save();
    void removeSelected();
    void write();
    void chooseImport();
    void chooseExport();
    void retry();
    void startNew();
    // A problem stays in view until the user mends the form.
    void setStatus(const QString& text, bool problem = false);
    // Whether the form differs from the contact it shows; if so asks to save, drop or stay.
    // True when the page may show something else.
    bool mayLeaveForm();
    void selectInList(qint64 id);
    // Scrolls the page, inside the window's scroll area, so that widget is seen.
    static void reveal(QWidget* widget);
    // The first few of entries, then how many more there are.
    static QString shortList(const QStringList& entries, const QString& separator);
    void retranslate();
    Contact formContact() const;
    qint64 selectedId() const;

    QPointer<ContactStore> m_contacts;
    Database* m_database;
    qint64 m_editing = 0;
    // The contact as the form showed it before the user's edits.
    Contact m_shown;
    bool m_statusIsProblem = false;

    QWidget* m_problemBox;
    QLabel* m_problem;
    QPushButton* m_retryButton;
    QPushButton* m_startNewButton;
    // While another program holds the file, the page tries again by itself now and then.
    QTimer* m_retryTimer;
    QLineEdit* m_search;
    ContactListModel* m_model;
    QListView* m_list;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_numbersLabel;
    QPlainTextEdit* m_numbers;
    QLabel* m_emailsLabel;
    QPlainTextEdit* m_emails;
    QLabel* m_noteLabel;
    QPlainTextEdit* m_note;
    QPushButton* m_newButton;
    QPushButton* m_saveButton;
    QPushButton* m_deleteButton;
    QPushButton* m_writeButton;
    QPushButton* m_importButton;
    QPushButton* m_exportButton;
    QLabel* m_status;
};
