#pragma once
// Readable failure messages for Qt values in GoogleTest.

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

template <typename T>
void PrintTo(const QList<T>& list, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *out << ", ";
        ::testing::internal::UniversalPrint(list[i], out);
    }
    *out << '}';
}
