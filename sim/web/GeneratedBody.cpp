#include "web/GeneratedBody.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vorn::websim {

namespace {

// A pattern that no run of equal bytes hides a lost or doubled piece in:
// byte i of the body is i % 251. Copied from a table of whole periods, so
// that a full-speed body is made as fast as the line takes it.
constexpr qint64 kPeriod = 251;
constexpr qint64 kTablePeriods = 1024;

const std::array<char, kPeriod*(kTablePeriods + 1)>& patternTable()
{
    static const auto table = [] {
        std::array<char, kPeriod*(kTablePeriods + 1)> bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i % kPeriod);
        return bytes;
    }();
    return table;
}

} // namespace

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
    const char* table = patternTable().data();
    for (qint64 done = 0; done < count;) {
        const qint64 offset = (m_position + done) % kPeriod;
        const qint64 piece = std::min(count - done, kPeriod * kTablePeriods);
        std::memcpy(data + done, table + offset, std::size_t(piece));
        done += piece;
    }
    m_position += count;
    return count;
}

} // namespace vorn::websim
