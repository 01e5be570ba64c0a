/*
 * The opener holds this object's address, so the destructor must replace it before m_urls goes.
 */
#include "UrlRecorder.h"

#include <plugin/Core.h>

UrlRecorder::UrlRecorder()
{
    CommonUtils::SetUrlOpener([this](const QString& url) { m_urls.append(url); });
}

UrlRecorder::~UrlRecorder()
{
    CommonUtils::SetUrlOpener({});
}

QStringList UrlRecorder::urls() const
{
    return m_urls;
}
