#pragma once
// A stand-in for an outside program: a shell script with the run bit that
// records each run (arguments, working folder, standard input), prints the
// given output and exits with the given code, optionally after a sleep.
// Behaviour can be scripted per run: run N uses the N-th entry, the last
// entry repeats.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorn::test {

struct StubBehaviour {
    QByteArray standardOutput;
    QByteArray standardError;
    int exitCode = 0;
    double sleepSeconds = 0;
};

struct StubRun {
    QStringList arguments;
    QString workingDirectory;
    QByteArray standardInput;
};

class StubProgram {
public:
    enum class Input { Ignored, Recorded };

    // Creates the script at path (parent folders included). A recorded input is
    // read to its end, so the caller must close it (a detached start must not).
    StubProgram(const QString& path, QList<StubBehaviour> behaviours = {StubBehaviour{}},
                Input input = Input::Ignored);

    QString path() const { return m_path; }
    QList<StubRun> runs() const;

private:
    QString m_path;
    QString m_recordDir;
};

} // namespace vorn::test
