#pragma once

#include <QStringList>

// Records every address given to CommonUtils::OpenUrl instead of opening it, while it lives.
class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    QStringList urls() const;

private:
    QStringList m_urls;
};
