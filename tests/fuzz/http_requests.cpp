// The stand-in web service's request parser on a connection's bytes, which
// arrive in reads of the size the input's first byte picks: every request it
// gives is whole, and once it refused the bytes it gives no more.

#include "FuzzSupport.h"

#include "web/HttpRequestParser.h"

#include <QList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = vorn::fuzz::bytesOf(data, size);
    vorn::websim::HttpRequestParser parser;
    qsizetype bodyBytes = 0;
    for (const QByteArray& read : vorn::fuzz::readsOf(input)) {
        if (parser.errorStatus() != 0)
            break;
        parser.feed(read);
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
    if (bodyBytes > input.size() || (refusal != 0 && !QList<int>{400, 413, 431, 501, 505}.contains(refusal)))
        std::abort();
    return 0;
}
