#pragma once
// The replies the service sends: the JSON envelope {"code", "msg", "data"}
// and file downloads named in Content-Disposition.

#include "web/HttpMessage.h"

#include <QJsonObject>
#include <QString>

namespace vorn::websim {

// The envelope as bytes, for replies and for scripts that replace one.
QByteArray envelopeBytes(int code, const QString& msg, const QJsonObject& data = {});

// An envelope in an HTTP 200 reply (the service tells failures by "code").
HttpResponse envelope(int code, const QString& msg, const QJsonObject& data = {});
HttpResponse success(const QJsonObject& data = {});

// A refusal the client reads from the envelope: code 500 with the reason.
HttpResponse refusal(const QString& msg);

// An envelope with the HTTP status matching its code (401, 404, ...).
HttpResponse failure(int status, const QString& msg);

// A file from disk as an attachment, its type by its suffix; 404 when it is missing.
HttpResponse fileDownload(const QString& path);

} // namespace vorn::websim
