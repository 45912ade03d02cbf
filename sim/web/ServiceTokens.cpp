/*
 * Keeps tokens in order of issue, so that dropping the first one drops the oldest once more than
 * kKept are held.
 */
#include "web/ServiceTokens.h"

#include <QRandomGenerator>

namespace vorn::websim {

QByteArray ServiceTokens::issue()
{
    // 24 bytes make exactly 32 Base64 characters.
    QByteArray raw(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    const QByteArray token = raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    m_tokens.append(token);
    if (m_tokens.size() > kKept)
        m_tokens.removeFirst();
    return token;
}

bool ServiceTokens::isValid(const QByteArray& token) const
{
    return !token.isEmpty() && m_tokens.contains(token);
}

} // namespace vorn::websim
