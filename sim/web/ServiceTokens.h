#pragma once
// The service tokens that "/login" hands out; every other path asks for one
// of them in its "Authorization" header.

#include <QByteArray>
#include <QList>

namespace vorn::websim {

class ServiceTokens {
public:
    // A new random token, valid from now on.
    QByteArray issue();
    bool isValid(const QByteArray& token) const;
    void clear() { m_tokens.clear(); }

private:
    // Each request of the client signs in anew; the oldest tokens lapse so
    // that a long run does not keep them all.
    static constexpr int kKept = 4096;
    QList<QByteArray> m_tokens;
};

} // namespace vorn::websim
