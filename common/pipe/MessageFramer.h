#pragma once
// Cuts a byte stream of "vornPipe" into messages. Messages carry no length
// and no delimiter, but they are flat JSON objects whose values hold no brace,
// so a message runs from a "{" to the next "}"; bytes in front of that "{" go
// with it, and an object whose "}" has not arrived yet waits for it.

#include <QByteArray>

#include <optional>

namespace vorn::pipe {

class MessageFramer {
public:
    // Far above any message of either end; an object still open beyond it is
    // no message and is dropped, so that a peer cannot fill the buffer.
    static constexpr qsizetype kMaxMessageBytes = 1024 * 1024;

    void append(const QByteArray& bytes) { m_buffer.append(bytes); }

    // Removes the next whole message from the buffer, before it is handled,
    // so that a read nested inside a handler's wait never sees it again.
    std::optional<QByteArray> takeMessage();

    const QByteArray& buffer() const { return m_buffer; }

private:
    QByteArray m_buffer;
};

} // namespace vorn::pipe
