/*
 * Shows one modem's messages in a list, the selected one in full, and a form that sends a new one.
 * follow() binds the page to the current backend's Messaging and hands it to the list model. From
 * then on the signals of that object drive refresh(), onMessagesChanged() and onSendFinished(),
 * while a change of the current row drives showSelected(). Sending is one request at a time, held
 * in m_pendingRequest, which send(), refresh() and onSendFinished() share. The two optional
 * MessageTimes stores carry read marks and sent times over from one run to the next.
 */
#include "SmsPage.h"

#include "MessageListModel.h"
#include "window/OutsideText.h"

#include <ActiveModem.h>
#include <ContactStore.h>
#include <MessageTimes.h>
#include <PhoneNumber.h>
#include <SmsLength.h>

#include <QAbstractTextDocumentLayout>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringListModel>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtMath>

#include <utility>

namespace {

// The text box's height in lines: the least, and the most before it scrolls.
const int ComposeLines = 2;
const int ComposeMaxLines = 8;

// Ctrl+Return (or Enter), which sends from inside the composer as mail and chat programs do.
bool isSendKey(const QEvent* event)
{
    // The type is tested before the cast, as only key events may be read as a QKeyEvent.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The Enter key of the number pad brings KeypadModifier along, so that bit is masked out. The
    // comparison is exact otherwise: Ctrl+Shift+Return does not send.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The number inside "Name <number>", as the completion writes it, or the whole text.
QString numberOf(const QString& recipient)
{
    // Anchored at the end, so only the last brackets count: "Ann <home> <+4912>" gives "+4912".
    // Empty brackets do not match, and the text is then taken whole.
    static const QRegularExpression bracketed(QStringLiteral("<([^<>]+)>\\s*$"));
    const QRegularExpressionMatch match = bracketed.match(recipient);
    return match.hasMatch() ? match.captured(1).trimmed() : recipient.trimmed();
}

} // namespace

// The model's callbacks use m_contacts and m_sentTimes, which the class declares, and so
// initializes, before m_model. The compose widgets likewise need m_composePane to exist as their
// parent.
SmsPage::SmsPage(ActiveModem* dialup, ContactStore* contacts, MessageTimes* reads,
    MessageTimes* sentTimes, QWidget* parent)
    : QWidget(parent)
    , m_dialup(dialup)
    , m_contacts(contacts)
    , m_reads(reads)
    , m_sentTimes(sentTimes)
    , m_notice(new QLabel(this))
    , m_model(new MessageListModel([this](const QString& number) { return listedName(number); },
          [this](Messaging::Message& message) { applySentTime(message); }, this))
    , m_list(new QTreeView(this))
    , m_header(new QLabel(this))
    , m_text(new QTextBrowser(this))
    , m_newButton(new QPushButton(this))
    , m_replyButton(new QPushButton(this))
    , m_deleteButton(new QPushButton(this))
    , m_composePane(new QGroupBox(this))
    , m_recipientLabel(new QLabel(m_composePane))
    , m_recipient(new QLineEdit(m_composePane))
    , m_completionModel(new QStringListModel(this))
    , m_completer(new QCompleter(m_completionModel, this))
    , m_compose(new QPlainTextEdit(m_composePane))
    , m_counter(new QLabel(m_composePane))
    , m_sendButton(new QPushButton(m_composePane))
    , m_sendStatus(new QLabel(m_composePane))
{
    setObjectName(QStringLiteral("smsContent"));
    m_notice->setObjectName(QStringLiteral("smsNotice"));
    m_notice->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("messageList"));
    m_list->setRootIsDecorated(false);
    // With rows of one height the view need not measure each of them, which matters for a list of
    // thousands.
    m_list->setUniformRowHeights(true);
    m_list->setModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(MessageListModel::TextColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(
        MessageListModel::PersonColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(
        MessageListModel::DateColumn, QHeaderView::ResizeToContents);
    // Measured on the rows in sight, not on thousands at each change.
    m_list->header()->setResizeContentsPrecision(0);
    m_header->setObjectName(QStringLiteral("messageHeader"));
    // Names and numbers come from outside; left to guess the format, a label could take them for
    // rich text.
    m_header->setTextFormat(Qt::PlainText);
    m_text->setObjectName(QStringLiteral("messageText"));
    // The browser would otherwise leave the message to load a link that is clicked.
    m_text->setOpenLinks(false);
    m_newButton->setObjectName(QStringLiteral("newMessageButton"));
    m_replyButton->setObjectName(QStringLiteral("replyButton"));
    m_deleteButton->setObjectName(QStringLiteral("deleteMessageButton"));
    m_composePane->setObjectName(QStringLiteral("composePane"));
    m_recipient->setObjectName(QStringLiteral("recipientField"));
    m_compose->setObjectName(QStringLiteral("composeText"));
    // Tab goes on to the next field instead of being typed into the message.
    m_compose->setTabChangesFocus(true);
    m_counter->setObjectName(QStringLiteral("partCounter"));
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendStatus->setObjectName(QStringLiteral("sendStatus"));
    m_sendStatus->setWordWrap(true);
    m_sendStatus->setTextFormat(Qt::PlainText);
    m_notice->setTextFormat(Qt::PlainText);
    // The buddy is what the shortcut letter in the label's text gives the focus to.
    m_recipientLabel->setBuddy(m_recipient);

    // Small enough for the window's smallest size; the splitter gives them the room there is.
    const int line = fontMetrics().lineSpacing();
    m_list->setMinimumHeight(line * 3);
    m_text->setMinimumHeight(line * 2);
    fitComposeHeight();
    // Inside the composer Ctrl+Return sends rather than connects.
    m_recipient->installEventFilter(this);
    m_compose->installEventFilter(this);

    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Entries have the form "Name <number>", so matching anywhere finds a contact by surname or by
    // digits from the middle of the number.
    m_completer->setFilterMode(Qt::MatchContains);
    m_recipient->setCompleter(m_completer);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newButton);
    buttons->addWidget(m_replyButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch(1);

    auto* reading = new QWidget(this);
    auto* readingLayout = new QVBoxLayout(reading);
    readingLayout->setContentsMargins(0, 0, 0, 0);
    readingLayout->addWidget(m_header);
    readingLayout->addWidget(m_text, 1);
    readingLayout->addLayout(buttons);

    auto* composeLayout = new QGridLayout(m_composePane);
    composeLayout->addWidget(m_recipientLabel, 0, 0);
    composeLayout->addWidget(m_recipient, 0, 1, 1, 2);
    composeLayout->addWidget(m_compose, 1, 0, 1, 3);
    composeLayout->addWidget(m_counter, 2, 0, 1, 2);
    composeLayout->addWidget(m_sendButton, 2, 2);
    composeLayout->addWidget(m_sendStatus, 3, 0, 1, 3);
    composeLayout->setColumnStretch(1, 1);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_list);
    splitter->addWidget(reading);
    splitter->addWidget(m_composePane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 2);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_notice);
    layout->addWidget(splitter, 1);

    // Connected after setModel(), which gives the view a new selection model; a connection made
    // earlier would stay with the old one.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &SmsPage::showSelected);
    connect(m_model, &MessageListModel::unreadCountChanged, this, &SmsPage::unreadCountChanged);
    // A reset invalidates the current index, so the message is remembered by its id and looked up
    // again afterwards, perhaps at another row.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
        [this] { m_selectedBeforeReset = selectedId(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // The exchange empties the stored id, so that it cannot be applied to a later reset.
        const int row = m_model->rowOf(std::exchange(m_selectedBeforeReset, QString()));
        // Restoring the row is no new choice by the user: with the signals blocked, showSelected()
        // does not run from here.
        const QSignalBlocker blocker(m_list->selectionModel());
        if (row >= 0)
            m_list->setCurrentIndex(m_model->index(row, 0));
    });
    connect(m_newButton, &QPushButton::clicked, this, [this] { compose(QString()); });
    connect(m_replyButton, &QPushButton::clicked, this, &SmsPage::reply);
    connect(m_deleteButton, &QPushButton::clicked, this, &SmsPage::removeSelected);
    m_list->installEventFilter(this);
    connect(m_sendButton, &QPushButton::clicked, this, &SmsPage::send);
    connect(m_compose, &QPlainTextEdit::textChanged, this, &SmsPage::updateCount);
    // Also when a narrower box wraps the same text into more lines.
    connect(m_compose->document()->documentLayout(),
        &QAbstractTextDocumentLayout::documentSizeChanged, this, &SmsPage::fitComposeHeight);
    connect(m_recipient, &QLineEdit::textChanged, this, [this] { m_sendStatus->clear(); });
    // Single shot with no delay: each timeout handles one slice in a turn of the event loop, and
    // applyEarlierReadsSlice() starts the timer again while ids are left. Input and painting get
    // their turn in between.
    m_earlierReadsSlice.setSingleShot(true);
    m_earlierReadsSlice.setInterval(0);
    connect(&m_earlierReadsSlice, &QTimer::timeout, this, &SmsPage::applyEarlierReadsSlice);
    if (m_dialup)
        connect(m_dialup, &ActiveModem::backendChanged, this, &SmsPage::follow);
    if (m_contacts) {
        connect(m_contacts, &ContactStore::changed, this, [this] {
            m_model->refreshNames();
            showSelected();
            // Only marked here; the entries are gathered when the recipient field next gets the
            // focus.
            m_completionStale = true;
        });
    }

    // This also calls refresh(), which matters when there is no messaging: follow() then finds
    // nothing changed and returns early, and the notice comes from here.
    retranslate();
    follow();
}

int SmsPage::unreadCount() const
{
    return m_model->unreadCount();
}

// Fills in the recipient only; a draft already typed stays. The focus goes to the field still to
// be filled: the recipient when number is empty, else the text.
void SmsPage::compose(const QString& number)
{
    m_recipient->setText(number);
    // Needed although a recipient change clears the status too: setting the number already there
    // emits no textChanged.
    m_sendStatus->clear();
    if (number.isEmpty())
        m_recipient->setFocus();
    else
        m_compose->setFocus();
}

// An id that the model has no row for leaves the selection as it is. Otherwise the change of the
// current row brings the message up through showSelected().
void SmsPage::open(const QString& id)
{
    const int row = m_model->rowOf(id);
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}

// Without a phonebook, or without a name in it, the number is returned unchanged; showSelected()
// relies on that to tell whether there is a name.
QString SmsPage::displayName(const QString& number) const
{
    const QString name = m_contacts ? m_contacts->nameForNumber(number) : QString();
    return name.isEmpty() ? number : name;
}

QString SmsPage::listedName(const QString& number) const
{
    // The list does not wait for a large phonebook still being read: its rows are named again
    // once it is.
    return m_contacts && m_contacts->isReading() ? number : displayName(number);
}

void SmsPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool SmsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Not consumed: the event goes on to the field, which needs it to take the focus.
    if (watched == m_recipient && event->type() == QEvent::FocusIn && m_completionStale)
        refreshCompletion();
    if ((watched == m_compose || watched == m_recipient) && isSendKey(event)) {
        // Accepting the override takes the key from the window's shortcut.
        event->accept();
        // One key press arrives here twice, first as ShortcutOverride and then as KeyPress.
        // Sending on the second only makes it one message.
        if (event->type() == QEvent::KeyPress)
            send();
        // Consumed, so that the text box does not act on the Return itself.
        return true;
    }
    // Delete in the list removes the selected message, after the same question as the button.
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        removeSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Clamps the line count and adds the box's own edges. With a line spacing of 16, a document margin
// of 4, a frame of 1 and no contents margins, one line counts as two and gives 32 + 8 + 2 = 42;
// twelve lines count as eight and give 128 + 8 + 2 = 138.
void SmsPage::fitComposeHeight()
{
    // QPlainTextEdit's layout counts the document's height in lines, wrapped ones included.
    const auto lines = qBound(ComposeLines,
        qCeil(m_compose->document()->documentLayout()->documentSize().height()), ComposeMaxLines);
    const QMargins margins = m_compose->contentsMargins();
    const int height = lines * m_compose->fontMetrics().lineSpacing()
        + 2 * qCeil(m_compose->document()->documentMargin()) + 2 * m_compose->frameWidth()
        + margins.top() + margins.bottom();
    // Runs at each change of the document's size, which a new minimum can itself bring about by a
    // new layout; an unchanged height ends that here.
    if (height != m_compose->minimumHeight())
        m_compose->setMinimumHeight(height);
}

// Moves the page from the previous Messaging to the one of the current backend, or to none. The
// steps depend on their order: the old object is let go and its state dropped, the model is
// switched, the new signals are connected, and only then are earlier reads applied and the page
// redrawn.
void SmsPage::follow()
{
    Messaging* current
        = m_dialup && m_dialup->backend() ? m_dialup->backend()->messaging() : nullptr;
    // A backend change that leaves the messaging the same must not drop a pending request or the
    // selection.
    if (current == m_messaging)
        return;
    // Late signals of the old object would otherwise be taken for the new one's. The pointer is a
    // QPointer, so it is null if that object is already gone.
    if (m_messaging)
        disconnect(m_messaging, nullptr, this, nullptr);
    m_messaging = current;
    // The request belonged to the old object, whose answer can no longer arrive. Kept, it would
    // leave sending blocked; refresh() below enables the button again.
    m_pendingRequest = 0;
    m_earlierReadsDue.clear();
    m_earlierReadsSlice.stop();
    // Without a store of reads there is nothing to look up, so this stays empty and even a long
    // list is shown at once.
    QStringList all;
    if (m_messaging && m_reads) {
        for (const Messaging::Message& message : m_messaging->messages())
            all.append(message.id);
    }
    // A long list is listed once the reads of earlier runs are known, which are found a slice
    // per turn meanwhile: neither a frozen window nor every message shown unread for a moment.
    if (all.size() > EarlierReadsSlice) {
        // The model has no messaging until the last slice is done. 2500 messages take three turns:
        // 1000, 1000 and 500. Exactly 1000 still go the direct way.
        m_model->setMessaging(nullptr);
        m_earlierReadsDue = all;
        m_earlierReadsSlice.start();
    } else {
        // The list follows first, so that the page finds the rows as they are now.
        m_model->setMessaging(m_messaging);
    }
    // Connected after the model was switched, and before applyEarlierReads() marks anything, so
    // that signals caused by the marking reach the page.
    if (m_messaging) {
        connect(m_messaging, &Messaging::changed, this, &SmsPage::refresh);
        connect(m_messaging, &Messaging::messagesChanged, this, &SmsPage::onMessagesChanged);
        connect(m_messaging, &Messaging::sendFinished, this, &SmsPage::onSendFinished);
        connect(m_messaging, &Messaging::problem, this,
            [this](const QString& text) { m_notice->setText(text); });
        connect(m_messaging, &Messaging::received, this, [this](const QString& id) {
            emit messageReceived(id, displayName(m_messaging->message(id).number));
        });
    }
    if (m_earlierReadsDue.isEmpty())
        applyEarlierReads(all);
    showSelected();
    refresh();
}

// Takes the next ids off the front, marks those read earlier, and either asks for another turn or,
// after the last slice, hands the messaging to the model. The last slice may be shorter, hence the
// cut by its actual size.
void SmsPage::applyEarlierReadsSlice()
{
    const QStringList slice = m_earlierReadsDue.mid(0, EarlierReadsSlice);
    m_earlierReadsDue = m_earlierReadsDue.mid(slice.size());
    applyEarlierReads(slice);
    if (!m_earlierReadsDue.isEmpty()) {
        m_earlierReadsSlice.start();
        return;
    }
    m_model->setMessaging(m_messaging);
    showSelected();
}

// Brings the notice, the send button and the counter in line with the current state. It does not
// touch the shown message, which is showSelected()'s task.
void SmsPage::refresh()
{
    m_notice->setText(m_messaging ? m_messaging->notice() : Messaging::unsupportedText());
    m_notice->setVisible(!m_notice->text().isEmpty());
    // Must agree with the guard in send(): a request of 0 means that none is under way.
    m_sendButton->setEnabled(m_messaging && m_pendingRequest == 0);
    updateCount();
}

// Messages that turn up after follow() are checked against the earlier reads too. The text pane is
// rebuilt only if the selected message is among the changed ones.
void SmsPage::onMessagesChanged(const QStringList& ids)
{
    applyEarlierReads(ids);
    if (ids.contains(selectedId()))
        showSelected();
}

void SmsPage::refreshCompletion()
{
    m_completionStale = false;
    QStringList entries;
    if (m_contacts) {
        for (const Contact& contact : m_contacts->contacts()) {
            // One entry for each number, so a contact with two numbers can be picked by either.
            // numberOf() takes the number back out of the brackets, so the two formats must match.
            for (const QString& number : contact.numbers)
                entries.append(QStringLiteral("%1 <%2>").arg(contact.name, number));
        }
    }
    m_completionModel->setStringList(entries);
}

// Fills the reading pane from the selected message, or empties it. A default Message stands for no
// selection, and its empty id is what the steps below test.
void SmsPage::showSelected()
{
    const QString id = selectedId();
    Messaging::Message message
        = m_messaging && !id.isEmpty() ? m_messaging->message(id) : Messaging::Message();
    // Works on this local copy, so a sent message shows its kept time here without the messaging
    // being changed.
    applySentTime(message);
    m_replyButton->setEnabled(!message.id.isEmpty());
    m_deleteButton->setEnabled(!message.id.isEmpty());
    if (message.id.isEmpty()) {
        m_header->clear();
        m_text->clear();
        return;
    }
    const QString person = displayName(message.number);
    // Equal means that the phonebook has no name, and the number is then shown once: "+4912"
    // rather than "+4912 (+4912)".
    const QString who = person == message.number
        ? OutsideText::isolated(message.number)
        : QStringLiteral("%1 (%2)").arg(
            OutsideText::isolated(person), OutsideText::isolated(message.number));
    const QString when = message.timestamp.isValid()
        ? QLocale().toString(message.timestamp.toLocalTime(), QLocale::LongFormat)
        : QString();
    m_header->setText((message.incoming ? tr("From %1").arg(who) : tr("To %1").arg(who))
        + (when.isEmpty() ? QString() : QStringLiteral(" · ") + when));
    // Set as plain text, so markup in a received message is shown and not interpreted.
    m_text->setPlainText(message.text);
    // Reading it is what marks it read. Later, as the list is rebuilt through changed(), and
    // not while it reports the new current item.
    if (message.incoming && !message.read) {
        // The key is built from number, time and text, exactly as applyEarlierReads() builds it; a
        // change in one place only would make read messages show as unread in the next run.
        if (m_reads)
            m_reads->add(MessageTimes::readKey(message.number, message.timestamp, message.text),
                QDateTime::currentDateTime());
        // The messaging is the context object of the queued call, so the call is dropped if that
        // object is destroyed first. The lambda holds its own copies, as the selection and
        // m_messaging may have changed by then.
        QMetaObject::invokeMethod(
            m_messaging, [messaging = m_messaging, id] { messaging->markRead(id); },
            Qt::QueuedConnection);
    }
}

void SmsPage::reply()
{
    const QString id = selectedId();
    if (m_messaging && !id.isEmpty())
        compose(m_messaging->message(id).number);
}

// Also reached by the Delete key, which the button's disabled state does not stop, so an empty
// selection is caught here.
void SmsPage::removeSelected()
{
    const QString id = selectedId();
    if (!m_messaging || id.isEmpty())
        return;
    const Messaging::Message message = m_messaging->message(id);
    if (OutsideText::confirm(this, tr("Delete message"),
            (message.incoming ? tr("Delete this message from %1? It cannot be brought back.")
                              : tr("Delete this message to %1? It cannot be brought back."))
                .arg(OutsideText::isolated(displayName(message.number)))))
        m_messaging->remove(id);
}

// Ctrl+Return comes here without passing the button, so the conditions for its being enabled are
// checked again. A problem with the number or the text is shown in the status line, and the draft
// stays.
void SmsPage::send()
{
    if (!m_messaging || m_pendingRequest != 0)
        return;
    const QString number = recipientNumber();
    const QString text = m_compose->toPlainText();
    const QString problem = Messaging::sendProblem(number, text);
    if (!problem.isEmpty()) {
        m_sendStatus->setText(problem);
        return;
    }
    m_sendStatus->setText(
        tr("Sending to %1…")
            .arg(OutsideText::isolated(displayName(PhoneNumber::normalized(number)))));
    m_sendButton->setEnabled(false);
    // The number kept here is what onSendFinished() recognizes the answer by.
    m_pendingRequest = m_messaging->send(number, text);
}

// Answers to requests other than the page's own are ignored; they must neither clear the draft nor
// enable the button.
void SmsPage::onSendFinished(int request, const QString& error)
{
    if (request != m_pendingRequest)
        return;
    m_pendingRequest = 0;
    m_sendButton->setEnabled(true);
    if (!error.isEmpty()) {
        // The draft stays for another try.
        m_sendStatus->setText(tr("Not sent: %1").arg(OutsideText::shortened(error)));
        return;
    }
    m_sendStatus->setText(tr("Sent."));
    // Only the text goes; the recipient stays for a further message. "Sent." stays too, as a
    // change of the text does not clear the status.
    m_compose->clear();
}

void SmsPage::updateCount()
{
    const QString typed = m_compose->toPlainText();
    // Parts and room come from the encoded length, not from the characters counted below, so the
    // two can differ for the same text.
    const SmsLength length = SmsLength::of(typed);
    // The characters as the user sees them: an emoji or an accent typed apart counts once.
    int seen = 0;
    // Each step ends one visible character, and -1 ends the loop. "ab" has boundaries at 1 and 2
    // and counts 2; an "e" followed by a combining accent has only the one at 2 and counts 1;
    // empty text counts 0.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, typed);
    while (graphemes.toNextBoundary() > 0)
        ++seen;
    QString text = tr("%Ln character(s)", nullptr, seen) + QStringLiteral(" · ")
        + tr("%Ln message(s)", nullptr, length.parts) + QStringLiteral(" · ")
        + tr("room for %Ln more", nullptr, length.remaining);
    // Explains why the room shrinks at once when a single such character is typed: in UCS-2 a lone
    // message holds 70 units, against 160 characters of the 7-bit alphabet.
    if (length.encoding == SmsLength::Encoding::Ucs2)
        text += QStringLiteral(" · ") + tr("special characters: 70 per message");
    m_counter->setText(text);
}

// Used for the first texts as well as for a change of language, so a new fixed label belongs here
// and not in the constructor.
void SmsPage::retranslate()
{
    m_model->retranslate();
    m_newButton->setText(tr("&New message"));
    m_replyButton->setText(tr("&Reply"));
    m_deleteButton->setText(tr("&Delete"));
    m_composePane->setTitle(tr("Write a message"));
    m_recipientLabel->setText(tr("&To:"));
    m_recipient->setPlaceholderText(tr("Number, or a name from the phonebook"));
    m_compose->setPlaceholderText(tr("Your message"));
    m_sendButton->setText(tr("&Send"));
    // The notice and the counter are translated when they are made, so they are made anew.
    refresh();
}

// Gathers the matches first and marks them in one call, so the messaging is not changed while the
// ids are gone through. Sent messages and those already read are passed over.
void SmsPage::applyEarlierReads(const QStringList& ids)
{
    if (!m_reads || !m_messaging)
        return;
    QStringList known;
    for (const QString& id : ids) {
        const Messaging::Message message = m_messaging->message(id);
        if (message.incoming && !message.read
            && m_reads->contains(
                MessageTimes::readKey(message.number, message.timestamp, message.text)))
            known.append(message.id);
    }
    if (!known.isEmpty())
        m_messaging->markRead(known);
}

// Works both ways for sent messages: a time that the message has is stored, and a missing one is
// filled in from the store. The model's callback and showSelected() both use it, so the list and
// the reading pane agree. Received messages are left alone.
void SmsPage::applySentTime(Messaging::Message& message) const
{
    if (!m_sentTimes || message.incoming || message.id.isEmpty())
        return;
    const QString key = MessageTimes::sentKey(message.id, message.number, message.text);
    if (message.timestamp.isValid())
        m_sentTimes->add(key, message.timestamp);
    else
        message.timestamp = m_sentTimes->time(key);
}

// Callers take an empty id as nothing selected. Messages are followed by id because rows shift
// when the list changes.
QString SmsPage::selectedId() const
{
    return m_model->idAt(m_list->currentIndex().row());
}

QString SmsPage::recipientNumber() const
{
    return numberOf(m_recipient->text());
}
