#pragma once
// Where a program that may outlive us writes its output: a file, which it
// can always write, never a pipe, whose writer dies at its next line once
// its reader has gone. The file lives in memory and has no name, so there is
// nothing to link, swap or leave behind: it goes when both we and the
// program have closed it. We read it as it grows.

#include <QByteArray>

#include <sys/types.h>

class QProcess;

namespace vorn::programs {

class OutputFile {
public:
    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False when the file could not be made: the program is not to be started.
    bool isOpen() const { return m_fd >= 0; }
    enum class Channels { Both, Output, Error };
    // The process's output, its error output, or both in the order written,
    // go into the file.
    void attach(QProcess& process, Channels channels = Channels::Both) const;
    // What the program wrote since the last call.
    QByteArray takeNew();

    // How often a caller that answers the program reads what it wrote.
    static constexpr int readIntervalMs = 100;

private:
    int m_fd = -1;
    off_t m_read = 0;
};

} // namespace vorn::programs
