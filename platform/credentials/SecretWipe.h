#pragma once
// Dropping a secret from memory: the buffer is overwritten before it is
// released, unless another holder still shares it (then only this copy goes).

#include <QByteArray>
#include <QString>

namespace vorn::credentials {

void wipe(QString& secret);
void wipe(QByteArray& secret);

} // namespace vorn::credentials
