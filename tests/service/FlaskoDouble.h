#pragma once
// Flasko as the service runs it, at its place "./function/EC/": records the
// folder it ran in, the "uiset.ini" it found and whether the EC image lay
// beside it, and checks through the simulated EC that the service could not
// touch a port while it ran.

#include "FirmwareUpdateFixture.h"
#include "ObservingLauncher.h"

#include "support/StubProgram.h"

#include <QByteArray>
#include <QString>

namespace vorn::service::test {

struct FlaskoRun {
    QString workingDirectory;
    QByteArray settings;
    bool imagePresent = false;
    // An EC read during the run failed and no port access reached the EC.
    bool ecGateClosed = false;
};

class FlaskoDouble {
public:
    // imageFile: the file Flasko is expected to flash, below its folder.
    FlaskoDouble(FirmwareUpdateFixture& fixture, const QString& imageFile);

    QList<FlaskoRun> runs() const { return m_runs; }
    // The stub's own record: the folder the process really ran in.
    QList<vorn::test::StubRun> processRuns() const { return m_program.runs(); }

private:
    void observe(const vorn::programs::LaunchRequest& request);

    FirmwareUpdateFixture& m_fixture;
    QString m_imageFile;
    vorn::test::StubProgram m_program;
    QList<FlaskoRun> m_runs;
    ObservingLauncher m_launcher;
};

} // namespace vorn::service::test
