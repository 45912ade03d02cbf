// The bytes of "vornPipe" as either end reads them: the stream arrives in
// reads of the size the input's first byte picks, is cut into messages, and
// each message is read as the ends read a request or a reply.

#include "FuzzSupport.h"

#include "service/PipeCommandTable.h"
#include "core/pipeclient/PipeMessageFields.h"
#include "pipe/MessageFramer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype readSize = 1 + data[0];
    const QByteArray stream = vorn::fuzz::bytesOf(data + 1, size - 1);
    vorn::pipe::MessageFramer framer;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        framer.append(stream.mid(at, readSize));
        while (const std::optional<QByteArray> message = framer.takeMessage()) {
            // A message is one flat object's text: from a "{" to the next "}".
            if (!message->startsWith('{') || !message->endsWith('}') || message->count('}') != 1)
                std::abort();
            QJsonObject object = QJsonDocument::fromJson(*message).object();
            vorn::core::textMember(object, QStringLiteral("cmd"));
            vorn::core::integerData(object);
            vorn::core::messageText(object);
            vornPipeServer::requestData(object);
            vornPipeServer::replyData(object, QStringLiteral("1"));
        }
        // What waits for its "}" is bounded.
        if (framer.buffer().size() > vorn::pipe::MessageFramer::kMaxMessageBytes + readSize)
            std::abort();
    }
    return 0;
}
