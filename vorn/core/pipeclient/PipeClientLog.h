#pragma once
// The pipe client's log lines: texts and values as they are, no quotes and
// no spaces added between them.

#include <QDebug>

namespace vorn::core {

inline QDebug pipeLog()
{
    return qDebug().noquote().nospace();
}

inline QDebug pipeWarning()
{
    return qWarning().noquote().nospace();
}

} // namespace vorn::core
