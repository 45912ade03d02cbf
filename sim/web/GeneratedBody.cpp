#include "web/GeneratedBody.h"

#include <algorithm>

namespace vorn::websim {

GeneratedBody::GeneratedBody(qint64 size) : m_size(size)
{
    open(QIODevice::ReadOnly);
}

qint64 GeneratedBody::bytesAvailable() const
{
    return m_size - m_position + QIODevice::bytesAvailable();
}

qint64 GeneratedBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_size - m_position);
    // A pattern that no run of equal bytes hides a lost or doubled piece in.
    for (qint64 i = 0; i < count; ++i)
        data[i] = char((m_position + i) % 251);
    m_position += count;
    return count;
}

} // namespace vorn::websim
