/*
 * Fetches the release list and compares its newest version with the running one, leaving an
 * outcome and texts to be read once finished() is emitted. A check without a usable address
 * settles in start() and reports through a zero timer; otherwise the reply ends in fetched(),
 * which sorts out errors or hands the content to compare(). Both ways lead to finish(). Timeout,
 * size limit and refused redirect all work by aborting the reply, so they too arrive in fetched().
 */
#include "UpdateCheck.h"

#include "ReleaseFeed.h"
#include "UpdateSource.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int MaximumRedirects = 5;

bool isWebAddress(const QUrl& url)
{
    return !UpdateSource::webAddress(url.toString()).isEmpty();
}

} // namespace

UpdateCheck::UpdateCheck(const QString& runningVersion, QObject* parent)
    : QObject(parent)
    , m_runningVersion(runningVersion)
    , m_network(new QNetworkAccessManager(this))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultTimeoutMs);
    m_finishLater.setSingleShot(true);
    // Zero delay lets start() return before finished() is emitted, so a caller hears of an
    // immediate result from the event loop, as it does of a network one.
    m_finishLater.setInterval(0);
    connect(&m_finishLater, &QTimer::timeout, this, &UpdateCheck::finish);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Set before abort(), which emits the reply's finished() and so runs fetched(), where the
        // flag is read.
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
}

UpdateCheck::~UpdateCheck()
{
    cancel();
}

void UpdateCheck::start(const UpdateSource& source)
{
    // Comes before the resets: it silences an earlier reply and sets m_finished, which has to be
    // false again for this check to report.
    cancel();
    m_finished = false;
    m_timedOut = false;
    m_tooLarge = false;
    m_latestVersion = QVersionNumber();
    m_releaseAddress.clear();

    if (!source.isConfigured()) {
        m_outcome = Outcome::SystemPackages;
        m_summary = tr("Updates come with your system's packages.");
        m_details = tr("Your system's software updater installs new versions of this program.");
        m_finishLater.start();
        return;
    }
    // Configured, but with no address to ask: the source's own explanation becomes the details.
    if (source.address().isEmpty()) {
        fail(source.problem());
        m_finishLater.start();
        return;
    }

    QNetworkRequest request(source.address());
    // A redirect from https to http is refused and ends as InsecureRedirectError.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaximumRedirects);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& url) {
        // Qt follows http and https only; say so here as well, should that ever change.
        if (!isWebAddress(url))
            m_reply->abort();
    });
    // Without a Content-Length header the announced size is 0 and the bytes received decide.
    // Nothing reads the reply before fetched(), so bytesAvailable() counts all that has arrived:
    // 262144 bytes pass, one more aborts. After abort(), m_reply may already be null.
    const auto boundSize = [this] {
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > ReleaseFeed::MaximumSize
            || m_reply->bytesAvailable() > ReleaseFeed::MaximumSize) {
            m_tooLarge = true;
            m_reply->abort();
        }
    };
    connect(m_reply, &QNetworkReply::metaDataChanged, this, boundSize);
    connect(m_reply, &QNetworkReply::readyRead, this, boundSize);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::fetched);
    // Started once and not restarted by progress, so the limit covers the whole transfer,
    // redirects included.
    m_timer.start();
}

// Ends a check without emitting finished(). The reply is disconnected before abort(), since its
// finished() signal would otherwise run fetched() with m_reply already null.
void UpdateCheck::cancel()
{
    m_timer.stop();
    m_finishLater.stop();
    m_finished = true;
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void UpdateCheck::fetched()
{
    m_timer.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Deletion waits for the event loop, so the reply can still be read below and is not destroyed
    // inside its own signal.
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The flags go first because an aborted reply carries OperationCanceledError, which the switch
    // below takes for a refused redirect. An HTTP status of 400 or more also sets an error, so it
    // is tested before the general case; without any response the status is 0.
    if (m_timedOut) {
        fail(tr("The update server did not answer in time. Try again later."));
    } else if (m_tooLarge) {
        fail(tr("The update server sent far more than a list of releases."));
    } else if (status >= 400) {
        fail(
            tr("The update server answered with an error (HTTP %1). Try again later.").arg(status));
    } else if (reply->error() != QNetworkReply::NoError) {
        switch (reply->error()) {
        case QNetworkReply::SslHandshakeFailedError:
            fail(tr("The update server's identity could not be verified."));
            break;
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::TooManyRedirectsError:
        // With timeout and size ruled out above, this is the abort from the redirected handler.
        case QNetworkReply::OperationCanceledError:
            fail(tr("The update server sent the check elsewhere, where it cannot follow."));
            break;
        default:
            fail(tr("The update server cannot be reached. Check your internet connection."));
            break;
        }
    } else {
        compare(reply->readAll());
    }
    finish();
}

void UpdateCheck::compare(const QByteArray& content)
{
    const ReleaseFeed feed = ReleaseFeed::parse(content);
    if (!feed.isValid()) {
        fail(tr("The update server's list of releases cannot be read. %1").arg(feed.errorString()));
        return;
    }
    m_latestVersion = feed.latestVersion();

    const QVersionNumber running = ReleaseFeed::strictVersion(m_runningVersion);
    if (running.isNull()) {
        fail(tr("The running version \"%1\" is not a version number.").arg(m_runningVersion));
    } else if (running.normalized() < m_latestVersion.normalized()) {
        m_outcome = Outcome::NewerAvailable;
        m_releaseAddress = feed.latestAddress();
        m_summary = tr("Version %1 is available.").arg(m_latestVersion.toString());
        m_details = tr("You are running version %1.").arg(running.toString());
    } else {
        // A build newer than the latest release is up to date as well.
        m_outcome = Outcome::UpToDate;
        m_summary = tr("Your version is up to date.");
        m_details = tr("You are running version %1; the latest release is %2.")
                        .arg(running.toString(), m_latestVersion.toString());
    }
}

// Only records the result; the caller still has to reach finish(), directly or through
// m_finishLater.
void UpdateCheck::fail(const QString& details)
{
    m_outcome = Outcome::CannotCheck;
    m_summary = tr("Could not check for a newer version.");
    m_details = details;
}

void UpdateCheck::finish()
{
    // Keeps finished() to one emission per start(), and to none after cancel().
    if (m_finished)
        return;
    m_finished = true;
    emit finished();
}
