#include "web/updater/BiosFlashTranscript.h"

namespace vorn::web {

int BiosFlashTranscript::add(const QByteArray& batch)
{
    m_text += QString::fromLocal8Bit(batch);
    const int asked = int(m_text.count(QStringLiteral("Please select one of the options"), Qt::CaseInsensitive));
    const int unanswered = asked - m_answered;
    m_answered = asked;
    return unanswered;
}

std::optional<int> BiosFlashTranscript::decided() const
{
    if (m_text.contains(QStringLiteral("Process completed.")))
        return 1;
    if (m_text.contains(QStringLiteral("Error:")))
        return 0;
    return std::nullopt;
}

} // namespace vorn::web
