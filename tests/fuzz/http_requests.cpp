// The stand-in web service's request parser on a connection's bytes, which
// arrive in reads of the size the input's first byte picks: every request it
// gives is whole, and once it refused the bytes it gives no more.

#include "FuzzSupport.h"

#include "web/HttpRequestParser.h"

#include <QList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype readSize = 1 + data[0];
    const QByteArray stream = vorn::fuzz::bytesOf(data + 1, size - 1);
    vorn::websim::HttpRequestParser parser;
    qsizetype bodyBytes = 0;
    for (qsizetype at = 0; at < stream.size() && parser.errorStatus() == 0; at += readSize) {
        parser.feed(stream.mid(at, readSize));
        parser.takeContinueWanted();
        while (const std::optional<vorn::websim::HttpRequest> request = parser.next()) {
            if (parser.errorStatus() != 0)
                std::abort();
            request->headers.value("Content-Type");
            bodyBytes += request->body.size();
        }
    }
    // A body is made of the bytes that came; a refusal is answered with one of its statuses.
    const int refusal = parser.errorStatus();
    if (bodyBytes > stream.size() || (refusal != 0 && !QList<int>{400, 413, 431, 501, 505}.contains(refusal)))
        std::abort();
    return 0;
}
