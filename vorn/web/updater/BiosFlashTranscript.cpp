/*
 * Gathers the utility's output into one text and searches the whole of it on each call.
 */
#include "web/updater/BiosFlashTranscript.h"

namespace vorn::web {

int BiosFlashTranscript::add(const QByteArray& batch)
{
    m_text += QString::fromLocal8Bit(batch);
    const int asked = int(m_text.count(QStringLiteral("Please select one of the options"), Qt::CaseInsensitive));
    // With two answered earlier and a third now in the text, 3 - 2 = 1 is returned.
    const int unanswered = asked - m_answered;
    m_answered = asked;
    return unanswered;
}

int BiosFlashTranscript::verdict() const
{
    return m_text.contains(QStringLiteral("Process completed.")) ? 1 : 0;
}

bool BiosFlashTranscript::printedError() const
{
    return m_text.contains(QStringLiteral("Error:"));
}

} // namespace vorn::web
