#pragma once
// The keys of the text table as its meta-object lists them, in declaration order.

#include "texts/LangSetting.h"

#include <QMetaProperty>
#include <QStringList>

namespace vorn::test {

inline QStringList textKeys()
{
    const QMetaObject& meta = LangSetting::staticMetaObject;
    QStringList keys;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        keys << QString::fromLatin1(meta.property(i).name());
    return keys;
}

inline QString text(const QObject& table, const QString& key)
{
    return table.property(key.toLatin1().constData()).toString();
}

} // namespace vorn::test
