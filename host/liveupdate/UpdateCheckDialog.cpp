/*
 * Shows one update check from its start to its result. start() puts the waiting texts in place and
 * hands the source to the UpdateCheck child; when that emits finished(), showOutcome() replaces
 * the texts, the icon and the buttons. The button for the download page is made with the dialog
 * but stays out of the button box until a release address is known.
 */
#include "UpdateCheckDialog.h"

#include "UpdateCheck.h"
#include "UpdateSource.h"

#include <plugin/Core.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // What the server sent is shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

UpdateCheckDialog::UpdateCheckDialog(const QString& runningVersion, QWidget* parent)
    : QDialog(parent)
    , m_check(new UpdateCheck(runningVersion, this))
    , m_icon(new QLabel(this))
    , m_summary(textLabel("LiveUpdate_Summary", this))
    , m_details(textLabel("LiveUpdate_Details", this))
    , m_address(textLabel("LiveUpdate_Address", this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this))
    , m_open(new QPushButton(tr("&Open the download page"), this))
{
    setObjectName(QStringLiteral("LiveUpdate_CheckResult"));
    setWindowTitle(tr("Check for updates"));
    m_buttons->setObjectName(QStringLiteral("LiveUpdate_Buttons"));
    m_open->setObjectName(QStringLiteral("LiveUpdate_OpenAddress"));
    // A push button in a dialog is auto-default, so without this the Enter key could open the page
    // unasked.
    m_open->setAutoDefault(false);
    m_open->hide();
    m_address->hide();
    // The bold font is set before the width below is measured, as bold letters are usually wider.
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    // Wide enough for a sentence or two per line, so that the dialog does not grow tall.
    m_summary->setMinimumWidth(m_summary->fontMetrics().averageCharWidth() * 50);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_summary);
    texts->addWidget(m_details);
    texts->addWidget(m_address);
    texts->addStretch(1);
    auto* message = new QHBoxLayout;
    message->addWidget(m_icon, 0, Qt::AlignTop);
    message->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addWidget(m_buttons);
    showIcon(QStyle::SP_MessageBoxInformation);

    // Close has the reject role just as Cancel does, so this one connection serves both.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &UpdateCheckDialog::reject);
    connect(m_open, &QPushButton::clicked, this,
        [this] { CommonUtils::OpenUrl(m_check->releaseAddress().toString()); });
    connect(m_check, &UpdateCheck::finished, this, &UpdateCheckDialog::showOutcome);
}

UpdateCheckDialog::~UpdateCheckDialog() = default;

void UpdateCheckDialog::start(const UpdateSource& source)
{
    m_summary->setText(tr("Checking for a newer version…"));
    m_details->setText(source.description());
    m_check->start(source);
}

void UpdateCheckDialog::showIcon(int standardPixmap)
{
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(
        style()->standardIcon(QStyle::StandardPixmap(standardPixmap), nullptr, this).pixmap(size));
}

void UpdateCheckDialog::showOutcome()
{
    // Only a check that failed gets the warning; an up-to-date program or updates from the
    // system's packages are ordinary results.
    showIcon(m_check->outcome() == UpdateCheck::Outcome::CannotCheck
            ? QStyle::SP_MessageBoxWarning
            : QStyle::SP_MessageBoxInformation);
    m_summary->setText(m_check->summary());
    m_details->setText(m_check->details());
    const QUrl address = m_check->releaseAddress();
    if (!address.isEmpty()) {
        // toDisplayString() leaves out a password in the address; the button opens the address in
        // full.
        m_address->setText(tr("Download page: %1").arg(address.toDisplayString()));
        m_address->show();
        m_buttons->addButton(m_open, QDialogButtonBox::ActionRole);
        m_open->show();
    }
    // This deletes Cancel and adds Close, while m_open stays since it is not a standard button.
    // The default and the focus can only be set once Close exists.
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    m_buttons->button(QDialogButtonBox::Close)->setDefault(true);
    m_buttons->button(QDialogButtonBox::Close)->setFocus();
    adjustSize();
}
