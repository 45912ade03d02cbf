/*
 * Finds header fields by scanning the list in the order received and comparing names without case,
 * and gives the phrase that goes with a status code.
 */
#include "web/HttpMessage.h"

namespace vorn::websim {

QByteArray HttpHeaders::value(const QByteArray& name) const
{
    for (const auto& field : m_fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    // A field that is absent and one sent with no value look the same here; has() tells them
    // apart.
    return {};
}

bool HttpHeaders::has(const QByteArray& name) const
{
    for (const auto& field : m_fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // A code without an entry above still gets a phrase that is not empty.
    default: return "Status";
    }
}

} // namespace vorn::websim
