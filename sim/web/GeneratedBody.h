#pragma once
// A reply body of a given size made as it is read, so that the stand-in can
// send a download of hundreds of megabytes without a file or the memory.

#include <QIODevice>

namespace vorn::websim {

class GeneratedBody : public QIODevice {
public:
    explicit GeneratedBody(qint64 size);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
    qint64 m_position = 0;
};

} // namespace vorn::websim
