#pragma once
// Reads HTTP/1.1 requests from a connection's bytes as they arrive: request
// line, header fields, and a body by Content-Length or chunked transfer
// coding. Several requests may follow one another on one connection.

#include "web/HttpMessage.h"

#include <QByteArray>
#include <optional>

namespace vorn::websim {

class HttpRequestParser {
public:
    // Beyond these sizes a request is refused rather than kept.
    static constexpr int kMaxHeaderBytes = 64 * 1024;
    static constexpr qint64 kMaxBodyBytes = 256 * 1024 * 1024;

    void feed(const QByteArray& bytes) { m_buffer.append(bytes); }

    // The next complete request, if the bytes hold one.
    std::optional<HttpRequest> next();

    // Set when the bytes cannot be a request: the status to answer before
    // closing (400, 413, 431, 501, 505).
    int errorStatus() const { return m_error; }

    // The request whose headers have been read asks for "100 Continue" and
    // its body has not begun; cleared once asked.
    bool takeContinueWanted();

private:
    enum class Stage { Head, FixedBody, ChunkSize, ChunkData, ChunkDataEnd, Trailer };

    bool readHead();
    bool readChunkSize();
    // Moves what has arrived of the current body part; true once it is complete.
    bool readBodyBytes();
    bool fail(int status);

    QByteArray m_buffer;
    Stage m_stage = Stage::Head;
    HttpRequest m_current;
    qint64 m_remaining = 0;
    int m_error = 0;
    bool m_continueWanted = false;
};

} // namespace vorn::websim
