/*
 * Shows the dial-up state as one line of text, refreshed on state and backend changes and by a
 * one-second clock. All of these triggers end in retranslate, which derives width, text, tooltip
 * and clock from the modem anew. The clock runs only while the link is up and the indicator is
 * shown. While connecting, the text carries a link that cancels the attempt.
 */
#include "ConnectionIndicator.h"

#include <SimulatedBackend.h>

ConnectionIndicator::ConnectionIndicator(ActiveModem* dialup, QWidget* parent)
    : QLabel(parent)
    , m_dialup(dialup)
{
    setObjectName(QStringLiteral("connectionIndicator"));
    QFont bold;
    bold.setBold(true);
    setFont(bold);
    setContentsMargins(8, 0, 8, 0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The cancel link is the only one this class puts in its text, so the address that comes with
    // the signal is not looked at.
    connect(this, &QLabel::linkActivated, this, [this] {
        if (m_dialup)
            m_dialup->cancelConnecting();
    });
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &ConnectionIndicator::retranslate);
    connect(dialup, &ActiveModem::stateChanged, this, &ConnectionIndicator::retranslate);
    connect(dialup, &ActiveModem::backendChanged, this, &ConnectionIndicator::retranslate);
    retranslate();
}

QString ConnectionIndicator::describe(ActiveModem::State state, qint64 secondsOnline, bool demo)
{
    // The inner call leaves demo at its default of false, so this recurses just once.
    if (demo)
        return tr("Demo: %1").arg(describe(state, secondsOnline));
    switch (state) {
    case ActiveModem::State::Disconnected:
        return tr("Disconnected");
    case ActiveModem::State::Connected:
        return tr("Connected, %1").arg(duration(secondsOnline));
    case ActiveModem::State::Connecting:
    case ActiveModem::State::Disconnecting:
        return step(state);
    }
    return QString();
}

QString ConnectionIndicator::step(ActiveModem::State state)
{
    switch (state) {
    case ActiveModem::State::Connecting:
        return tr("Connecting…");
    case ActiveModem::State::Disconnecting:
        return tr("Disconnecting…");
    case ActiveModem::State::Disconnected:
    case ActiveModem::State::Connected:
        break;
    }
    return QString();
}

QString ConnectionIndicator::cancelText()
{
    return tr("Cancel");
}

// 3723 seconds give 1:02:03: 3723 / 3600 is 1, 3723 / 60 % 60 is 62 % 60, so 2, and 3723 % 60 is
// 3. Hours are neither padded nor capped.
QString ConnectionIndicator::duration(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ConnectionIndicator::retranslate()
{
    // As wide as its longest text in this language, so that the toolbar does not jump; in its
    // bold font.
    ensurePolished();
    // Chosen, the demo is known for what it is; standing in, it must say so.
    const bool demo = m_dialup && m_dialup->usesSimulation() && m_dialup->simulation()->standsIn();
    // Each state is measured with 99:59:59 as its time online. The connecting text is measured
    // with two spaces and the cancel word as plain text, because the link's markup takes no room
    // on screen.
    int width = 0;
    for (const ActiveModem::State state :
        { ActiveModem::State::Disconnected, ActiveModem::State::Connecting,
            ActiveModem::State::Connected, ActiveModem::State::Disconnecting })
        width = qMax(width,
            fontMetrics().horizontalAdvance(describe(state, 99 * 3600 + 59 * 60 + 59, demo)
                + (state == ActiveModem::State::Connecting ? QStringLiteral("  ") + cancelText()
                                                           : QString())));
    const QMargins margins = contentsMargins();
    setMinimumWidth(width + margins.left() + margins.right());
    // The minimum width is already set here, so the indicator keeps its room on the toolbar even
    // when the modem is gone.
    if (!m_dialup) {
        clear();
        m_clock.stop();
        return;
    }
    const ActiveModem::State state = m_dialup->state();
    // Out of sight, the time online is not counted on: a hidden window stays asleep.
    if (state == ActiveModem::State::Connected && m_shown)
        m_clock.start();
    else
        m_clock.stop();
    const QString text = describe(state, m_dialup->secondsOnline(), demo);
    if (state == ActiveModem::State::Connecting) {
        // Rich text is used only for the link. The translated words are escaped, so that a
        // character such as < in them is shown and not read as markup.
        setTextFormat(Qt::RichText);
        setText(text.toHtmlEscaped() + QStringLiteral("&nbsp; <a href=\"cancel\">")
            + cancelText().toHtmlEscaped() + QStringLiteral("</a>"));
    } else {
        setTextFormat(Qt::PlainText);
        setText(text);
    }
    setToolTip(demo ? m_dialup->backend()->displayName() : QString());
}

void ConnectionIndicator::setShown(bool shown)
{
    // On being shown again, the text catches up at once with the time that has passed, and the
    // clock resumes if connected.
    m_shown = shown;
    retranslate();
}
