/*
 * Takes over "file" URLs from QDesktopServices between construction and destruction and lists
 * their local paths in order of opening.
 */
#include "UrlRecorder.h"

#include <QDesktopServices>

namespace vorn::test {

UrlRecorder::UrlRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void UrlRecorder::open(const QUrl& url)
{
    opened.append(url.toLocalFile());
}

} // namespace vorn::test
