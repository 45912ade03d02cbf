/*
 * Makes itself Qt's desktop handler for a few URL schemes while it lives, and lists the opened
 * addresses in order.
 */
#include "UrlRecorder.h"

#include <QDesktopServices>

namespace vorn::qmlbench {

namespace {

// Addresses with a scheme not listed here are not recorded.
const char* const schemes[] = {"http", "https", "file", "mailto"};

} // namespace

UrlRecorder::UrlRecorder(QObject* parent)
    : QObject(parent)
{
    // Qt calls the handler by this name, so openUrl must stay a slot.
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QStringList UrlRecorder::urls() const
{
    return m_urls;
}

void UrlRecorder::clear()
{
    m_urls.clear();
}

void UrlRecorder::openUrl(const QUrl& url)
{
    m_urls.append(url.toString());
}

} // namespace vorn::qmlbench
