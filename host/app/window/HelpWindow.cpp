/*
 * Shows a list of help topics beside the text of the chosen one. topics() builds titles and HTML
 * from the captions of the current language, retranslate() stores them in m_topics and refills the
 * list, and showTopic() puts one of them into the browser. Rows of the list and indexes of
 * m_topics must match, because a row number is used directly as an index.
 */
#include "HelpWindow.h"

#include "panel/StringTable.h"

#include <plugin/HelpMenu.h>
#include <plugin/PanelNames.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace {

QString caption(const char* context, const char* key)
{
    return StringTable::text(context, key);
}

// The caption is escaped first, so that characters such as & or < in a translation appear as text:
// A&B becomes <b>A&amp;B</b>.
QString bold(const QString& text)
{
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
    , m_topicList(new QListWidget(this))
    , m_text(new QTextBrowser(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Close, this))
{
    setObjectName(QStringLiteral("helpWindow"));
    m_topicList->setObjectName(QStringLiteral("helpTopics"));
    m_text->setObjectName(QStringLiteral("helpText"));
    // The browser must not follow a link itself, since loading its target would replace the
    // topic's text.
    m_text->setOpenLinks(false);

    m_topicList->setMaximumWidth(220);
    auto* pages = new QHBoxLayout;
    pages->addWidget(m_topicList);
    pages->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addWidget(m_buttons);
    resize(640, 400);

    // Every way of changing the row, by mouse, keyboard or setCurrentRow, ends in showTopic
    // through this signal, except while retranslate() blocks it.
    connect(m_topicList, &QListWidget::currentRowChanged, this, &HelpWindow::showTopic);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    retranslate();
    showTopic(0);
}

int HelpWindow::topicCount() const
{
    return m_topics.size();
}

// An index out of range, such as -1 or topicCount(), gives an empty title.
QString HelpWindow::topicTitle(int index) const
{
    return index >= 0 && index < m_topics.size() ? m_topics.at(index).title : QString();
}

int HelpWindow::currentTopic() const
{
    return m_topicList->currentRow();
}

// Compares the optional values, so a call without a module finds a topic without a page. The
// connection and the help topic both have none; the search stops at the first, which is the
// connection. When no topic matches, the current one stays.
void HelpWindow::showPageTopic(std::optional<ModuleCatalog::Module> module)
{
    for (int index = 0; index < m_topics.size(); ++index) {
        if (m_topics.at(index).page == module) {
            m_topicList->setCurrentRow(index);
            return;
        }
    }
}

void HelpWindow::showTopic(int index)
{
    if (index < 0 || index >= m_topics.size())
        return;
    // Selecting the row emits currentRowChanged, which enters this method again with the same
    // index. The rows are equal by then, so it goes no deeper. When called from the list, the row
    // is already right and only the text is set.
    if (m_topicList->currentRow() != index)
        m_topicList->setCurrentRow(index);
    m_text->setHtml(m_topics.at(index).html);
}

QString HelpWindow::currentText() const
{
    return m_text->toPlainText();
}

void HelpWindow::retranslate()
{
    setWindowTitle(caption(HelpMenu::PluginName, "IDS_MENU_HELPTOPICS"));
    // Qt's own tables for its standard buttons are not installed everywhere.
    m_buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    // The row has to be read before the list is cleared. On the first call the list is empty and
    // reports -1, which becomes 0; later a reader on row 3 stays on row 3, because topics() keeps
    // its order in every language.
    const int current = qMax(0, m_topicList->currentRow());
    m_topics = topics();
    // Clearing and refilling would otherwise send row changes to showTopic halfway through. The
    // blocker lasts to the end of the method, so the text has to be set by the explicit call to
    // showTopic below.
    const QSignalBlocker blocker(m_topicList);
    m_topicList->clear();
    for (const Topic& topic : std::as_const(m_topics))
        m_topicList->addItem(topic.title);
    m_topicList->setCurrentRow(current);
    showTopic(current);
}

// Builds the whole list anew on each call, since titles and texts both contain translated
// captions. The order of the entries is the order of the rows.
QVector<HelpWindow::Topic> HelpWindow::topics()
{
    const QString connect = caption(StringTableName::Panel, "IDS_MODULE_NAME_CONNECT");
    const QString disconnect = caption(StringTableName::Panel, "IDS_MODULE_NAME_DISCONNECT");
    const QString help = caption(StringTableName::Panel, "IDS_MODULE_NAME_HELP");
    const QString sms = caption(StringTableName::Sms, "IDS_PLUGIN_NAME");
    const QString phonebook = caption(StringTableName::Phonebook, "IDS_PLUGIN_NAME");
    const QString charge = caption(StringTableName::Charge, "IDS_PLUGIN_NAME");
    const QString settings = caption(StringTableName::Settings, "IDS_PLUGIN_NAME");

    QVector<Topic> topics;
    // The title is plain text for the list, the body is HTML, so only the body takes its captions
    // through bold(). Passing both captions to one arg() call replaces the markers in a single
    // pass, so a caption that itself contained %2 would not be filled in again.
    topics.append({ tr("%1 and %2").arg(connect, disconnect),
        tr("<p>Press %1 on the main panel, or Ctrl+Return, to dial up through the modem. While "
           "the connection is set up, the indicator at the right of the toolbar reads "
           "<i>Connecting…</i>; once it is up, the button reads %2 and the indicator shows how "
           "long you have been online. The status bar of the module pages also shows how much "
           "data was received and sent.</p><p>Press %2 to end the connection.</p>"
           "<p>When connecting fails, the status bar and a message say why. Check that the "
           "modem is plugged in and mobile broadband is switched on, that the SIM card is "
           "unlocked, and that the connection profile holds your operator's access point name "
           "(APN); the operator's documents or web site give it. Then connect again.</p>")
            .arg(bold(connect), bold(disconnect)),
        std::nullopt });
    // The module given last is what showPageTopic looks for, so a new module topic needs its own
    // value there.
    topics.append({ sms,
        tr("<p>%1 opens the text messages: read the messages that the modem received, answer "
           "them, write new ones and send them. The toolbar shows how many are unread.</p>")
            .arg(bold(sms)),
        ModuleCatalog::Module::Sms });
    topics.append({ phonebook,
        tr("<p>%1 opens the contacts kept on this computer: add, change and find them, write a "
           "message to one, and import or export them as vCard files. The main panel makes room "
           "for it; choose <i>Home</i> in the toolbar to come back to the panel.</p>")
            .arg(bold(phonebook)),
        ModuleCatalog::Module::Phonebook });
    topics.append({ charge,
        tr("<p>%1 asks the operator for the prepaid balance, tops it up with a voucher and shows "
           "how much data you have used, with a warning as you near your allowance. The "
           "operator's pages for topping up and for your tariff open in your browser.</p>")
            .arg(bold(charge)),
        ModuleCatalog::Module::Charge });
    topics.append({ settings,
        tr("<p>%1 opens the settings: the connection profiles with their access point, user name "
           "and password, the choice of network, the PIN of the SIM card, and the modem, language "
           "and update settings.</p>"
           "<p>The access point name (APN) is the name of your operator's gateway to the "
           "internet, such as <i>internet</i>: it is in the papers that came with the SIM card "
           "and on the operator's web site. Without it the first connection asks for it.</p>")
            .arg(bold(settings)),
        ModuleCatalog::Module::Settings });
    // Has no page, as the connection topic has none, and therefore must stay behind it, or
    // showPageTopic without a module would open this one. The captions of the menu entries come
    // from the same plugin context that HelpMenuActions uses for its texts.
    topics.append({ help,
        tr("<p>%1 opens a menu beside the button:</p><ul><li>%2 opens this window.</li>"
           "<li>%3 and %4 open the operator's web pages in your browser.</li>"
           "<li>%5 asks whether a newer version of the program is available.</li>"
           "<li>%6 sets whether and how often that is checked on its own.</li></ul>")
            .arg(bold(help), bold(caption(HelpMenu::PluginName, "IDS_MENU_HELPTOPICS")),
                bold(caption(HelpMenu::PluginName, "IDS_MENU_3GHOMESITE")),
                bold(caption(HelpMenu::PluginName, "IDS_MENU_ONLINESALESOFFICE")),
                bold(caption(HelpMenu::PluginName, "IDS_TREE_CHECKNOW")),
                bold(caption(HelpMenu::PluginName, "IDS_TREE_SETTINGS"))),
        std::nullopt });
    return topics;
}
