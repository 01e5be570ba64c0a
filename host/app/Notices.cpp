#include "Notices.h"

#include "services/StatusBarService.h"

#include <QLabel>
#include <QMessageBox>

Notices::Notices(QWidget* window, StatusBarService* statusBar, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_statusBar(statusBar)
{
}

void Notices::showAllowanceWarning(const QString& text)
{
    m_statusBar->showMessage(text);
    // Without stopping the window: the link goes on meanwhile.
    auto* box = new QMessageBox(
        QMessageBox::Warning, tr("Data allowance"), text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("allowanceWarning"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void Notices::showUnopenedUrl(const QString& address)
{
    // Not modal: the address stays there to be copied while the user gets a browser.
    auto* message = new QMessageBox(QMessageBox::Warning, tr("No web browser"),
        tr("No web browser could be started for this address. You can copy it and open it "
           "yourself:"),
        QMessageBox::Close, m_window);
    message->setObjectName(QStringLiteral("unopenedUrlMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setInformativeText(address);
    message->setTextFormat(Qt::PlainText);
    // The address comes from the customization file; QMessageBox shows its informative text as
    // markup where it looks like some.
    if (auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setWindowModality(Qt::NonModal);
    message->show();
}

void Notices::showUnknownModule(const QString& title)
{
    m_statusBar->showMessage(tr("There is no module named “%1”.").arg(title));
}
