#pragma once
// What the BIOS flash utility has printed so far, and what it calls for: the
// whole output is kept, so a text split across batches is still seen; each
// printed question is answered once; and one result is given per flash.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vorn::web {

class BiosFlashTranscript {
public:
    // Adds a batch of output; returns how many new questions to answer.
    int add(const QByteArray& batch);
    // The result the output decides so far: 1 on "Process completed.", else
    // 0 on "Error:"; none while neither was printed.
    std::optional<int> decided() const;
    // The result once the utility has ended: as decided, else 0.
    int atExit() const { return decided().value_or(0); }

private:
    QString m_text;
    int m_answered = 0;
};

} // namespace vorn::web
