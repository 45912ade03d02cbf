#pragma once
// What the BIOS flash utility has printed, and what it calls for: the whole
// output is kept, so a text split across batches is still seen; each printed
// question is answered once; and the result comes from all of it once the
// utility has ended, so that an early error line cannot hide a later success.

#include <QByteArray>
#include <QString>

namespace vorn::web {

class BiosFlashTranscript {
public:
    // Adds a batch of output; returns how many new questions to answer.
    int add(const QByteArray& batch);
    // 1 when "Process completed." was printed anywhere, else 0.
    int verdict() const;
    bool printedError() const;

private:
    QString m_text;
    int m_answered = 0;
};

} // namespace vorn::web
