#pragma once
// What the location report needs of the web-service client: the address of a
// path of the service, and a fresh access token.

#include <QString>
#include <QUrl>

namespace vorn::core {

class WebServiceAccess {
public:
    virtual ~WebServiceAccess() = default;
    virtual QUrl serviceUrl(const QString& path) = 0;
    // Empty when none could be obtained; may block up to its own time-out.
    virtual QString requestToken() = 0;
};

} // namespace vorn::core
