/*
 * Replaces the whole application's style sheet with the UTF-8 text of a file or Qt resource.
 */
#include "forms/Style.h"

#include <QApplication>
#include <QFile>

namespace vorn::forms {

bool applyStyle(const QString& resource)
{
    QFile sheet(resource);
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace vorn::forms
