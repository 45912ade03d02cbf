#include "pipe/MessageFramer.h"

namespace vorn::pipe {

std::optional<QByteArray> MessageFramer::takeMessage()
{
    const qsizetype open = m_buffer.indexOf('{');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = m_buffer.indexOf('}', open);
    if (close < 0)
        return std::nullopt;
    QByteArray message = m_buffer.mid(open, close - open + 1);
    m_buffer.remove(0, close + 1);
    return message;
}

} // namespace vorn::pipe
