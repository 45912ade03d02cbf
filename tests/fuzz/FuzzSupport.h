#pragma once
// What every fuzz target shares: the program's log silenced (the parsers log
// what they refuse, and at fuzzing speed that is all the run would do), and a
// fresh working folder of the run's own, where the parsers' relative file
// names ("./powermodeconfig.xml", "temp.ini") land. Set up once, before the
// first input.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace vorn::fuzz {

// The input as bytes, without a copy.
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The run's working folder (also the current folder).
QString workFolder();

// Replaces the file of that name in the working folder with the bytes; its path.
QString writeFile(const QString& name, const QByteArray& bytes);

// Splits the input at its first line end: the first line (a name, a header)
// and the rest (a file, a body); the rest is empty without a line end.
struct Split {
    QByteArray head;
    QByteArray rest;
};
Split splitFirstLine(const QByteArray& input);

// A stream as a socket delivers it: the input's first byte picks the size of
// every read (1 to 256), the rest is the stream, cut into reads of that size.
QList<QByteArray> readsOf(const QByteArray& input);

// Whether a name, taken as one segment of a path, reaches another folder: it
// holds a separator, or it is a step in place or up.
bool leavesItsFolder(const QString& name);

} // namespace vorn::fuzz
