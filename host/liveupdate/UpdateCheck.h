#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

class QNetworkAccessManager;
class QNetworkReply;
class UpdateSource;

// Fetches the operator's list of releases, compares its latest version with the running one and
// words the result for the user. Asynchronous: finished() comes once, after at most timeout().
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    enum class Outcome { NewerAvailable, UpToDate, CannotCheck, SystemPackages };
    Q_ENUM(Outcome)

    static constexpr int DefaultTimeoutMs = 20000;

    explicit UpdateCheck(const QString& runningVersion, QObject* parent = nullptr);
    ~UpdateCheck() override;

    int timeout() const { return m_timer.interval(); }
    void setTimeout(int milliseconds) { m_timer.setInterval(milliseconds); }

    // Without an address the outcome is SystemPackages at once; finished() still comes, later.
    void start(const UpdateSource& source);
    // Gives up a check under way; finished() does not come.
    void cancel();
    // True once finished() came, or after cancel().
    bool isFinished() const { return m_finished; }

    Outcome outcome() const { return m_outcome; }
    // Null unless the list named a valid version.
    QVersionNumber latestVersion() const { return m_latestVersion; }
    // The newer release's page, when the list gave one.
    QUrl releaseAddress() const { return m_releaseAddress; }
    // One line on the outcome, for the user.
    QString summary() const { return m_summary; }
    // The versions compared, or what went wrong and what to do.
    QString details() const { return m_details; }

signals:
    void finished();

private:
    void fetched();
    void compare(const QByteArray& content);
    void fail(const QString& details);
    void finish();

    QString m_runningVersion;
    QNetworkAccessManager* m_network; // child of this object
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    // finished() for a check decided without the network, after start() has returned.
    QTimer m_finishLater;
    bool m_timedOut = false;
    bool m_tooLarge = false;
    bool m_finished = false;

    Outcome m_outcome = Outcome::CannotCheck;
    QVersionNumber m_latestVersion;
    QUrl m_releaseAddress;
    QString m_summary;
    QString m_details;
};
