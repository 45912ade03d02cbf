#include "pipe/MessageFramer.h"

namespace vorn::pipe {

std::optional<QByteArray> MessageFramer::takeMessage()
{
    const qsizetype open = m_buffer.indexOf('{');
    if (open < 0) {
        // Nothing here can become part of a message: it would go with the next "{".
        m_buffer.clear();
        return std::nullopt;
    }
    const qsizetype close = m_buffer.indexOf('}', open);
    if (close < 0) {
        m_buffer.remove(0, open);
        if (m_buffer.size() > kMaxMessageBytes)
            m_buffer.clear();
        return std::nullopt;
    }
    QByteArray message = m_buffer.mid(open, close - open + 1);
    m_buffer.remove(0, close + 1);
    return message;
}

} // namespace vorn::pipe
