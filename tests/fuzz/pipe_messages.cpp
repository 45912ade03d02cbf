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
    vorn::pipe::MessageFramer framer;
    for (const QByteArray& read : vorn::fuzz::readsOf(vorn::fuzz::bytesOf(data, size))) {
        framer.append(read);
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
        if (framer.buffer().size() > vorn::pipe::MessageFramer::kMaxMessageBytes + read.size())
            std::abort();
    }
    return 0;
}
