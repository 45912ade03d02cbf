#pragma once
// Cuts the byte stream of "vornPipe" into messages. Messages carry no length
// and no delimiter, but they are flat JSON objects, so a message runs from a
// "{" to the next "}"; bytes in front of that "{" are dropped with it, and an
// object whose "}" has not arrived yet stays until it does.

#include <QByteArray>

#include <optional>

namespace vorn::core {

class PipeMessageFramer {
public:
    void append(const QByteArray& bytes);

    // Removes the next whole message from the buffer, before it is handled,
    // so that a read nested inside a handler's wait never sees it again.
    std::optional<QByteArray> takeMessage();

    const QByteArray& buffer() const { return m_buffer; }

private:
    QByteArray m_buffer;
};

} // namespace vorn::core
