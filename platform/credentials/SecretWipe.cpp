#include "credentials/SecretWipe.h"

namespace vorn::credentials {

void wipe(QString& secret)
{
    // fill() on a shared buffer would detach and overwrite only a new copy.
    if (secret.isDetached())
        secret.fill(QChar(u'\0'));
    secret = QString();
}

void wipe(QByteArray& secret)
{
    if (secret.isDetached())
        secret.fill('\0');
    secret = QByteArray();
}

} // namespace vorn::credentials
