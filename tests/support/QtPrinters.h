/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, which is why they stand
 * in the global namespace beside Qt's own types.
 */
#pragma once
// Readable failure messages for Qt values in GoogleTest.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}

// Elements go through GoogleTest's own printer, which picks the overloads above: a list of the
// strings a and b prints as {"a", "b"}.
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
