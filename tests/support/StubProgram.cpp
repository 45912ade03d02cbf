/*
 * Generates a shell script that plays another program, and reads back what it recorded. The
 * constructor empties the record folder and writes a script whose case statement has one entry per
 * behaviour. When started, the script counts the run folders to get its number n, stores its
 * arguments and working folder in folder n, then runs the matching entry. runs() walks the same
 * numbers from 0 until one is missing.
 */
#include "support/StubProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::test {

namespace {

// Single-quoted for the shell: the only character to escape is the quote.
QByteArray shellQuoted(const QByteArray& text)
{
    // The text it's becomes 'it'\''s': the quoting closes, an escaped quote follows, and the
    // quoting opens again.
    QByteArray quoted = text;
    quoted.replace('\'', "'\\''");
    return "'" + quoted + "'";
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

StubProgram::StubProgram(const QString& path, QList<StubBehaviour> behaviours, Input input)
    : m_path(QFileInfo(path).absoluteFilePath())
    , m_recordDir(m_path + QStringLiteral(".runs"))
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Run numbers come from counting this folder's entries, so records left by an earlier stub at
    // the same path would shift them.
    QDir(m_recordDir).removeRecursively();
    QDir().mkpath(m_recordDir);
    if (behaviours.isEmpty())
        behaviours.append(StubBehaviour{});

    const QByteArray dir = shellQuoted(m_recordDir.toUtf8());
    // ls leaves out names that start with a dot, so a run still being recorded under .$$ does not
    // count towards n.
    QByteArray script = "#!/bin/sh\n"
                        "dir=" + dir + "\n"
                        "n=$(ls \"$dir\" | wc -l)\n"
                        "run=\"$dir/$n\"\n"
                        // Recorded aside and moved into place whole: a reader never meets half a run.
                        "part=\"$dir/.$$\"\n"
                        "mkdir -p \"$part\"\n"
                        "pwd > \"$part/cwd\"\n"
                        ": > \"$part/argv\"\n"
                        "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$part/argv\"; done\n"
                        "mv \"$part\" \"$run\"\n"
                        + QByteArray(input == Input::Recorded ? "cat > \"$run/stdin\"\n" : "")
                        + "case $n in\n";
    for (int i = 0; i < behaviours.size(); ++i) {
        const StubBehaviour& b = behaviours.at(i);
        // With three behaviours the labels are 0, 1 and *, so run 2 and all later runs use the
        // third.
        const QByteArray label = i + 1 == behaviours.size() ? "*" : QByteArray::number(i);
        script += "  " + label + ")\n";
        if (b.sleepSeconds > 0)
            script += "    sleep " + QByteArray::number(b.sleepSeconds) + "\n";
        if (!b.standardOutput.isEmpty())
            script += "    printf '%s' " + shellQuoted(b.standardOutput) + "\n";
        if (!b.standardError.isEmpty())
            script += "    printf '%s' " + shellQuoted(b.standardError) + " >&2\n";
        script += "    exit " + QByteArray::number(b.exitCode) + " ;;\n";
    }
    script += "esac\n";

    writeFile(m_path, script);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadGroup | QFile::ExeGroup);
}

QList<StubRun> StubProgram::runs() const
{
    QList<StubRun> result;
    for (int n = 0;; ++n) {
        const QString run = m_recordDir + QLatin1Char('/') + QString::number(n);
        if (!QFileInfo::exists(run))
            break;
        StubRun r;
        const QByteArray argv = readFile(run + QStringLiteral("/argv"));
        // A zero byte ends each argument, so splitting leaves one empty piece too many. Taking as
        // many pieces as there are zero bytes drops it but keeps empty arguments: two arguments
        // split into three pieces and give two, no arguments give none.
        for (const QByteArray& a : argv.split('\0').mid(0, argv.count('\0')))
            r.arguments.append(QString::fromUtf8(a));
        r.workingDirectory = QString::fromUtf8(readFile(run + QStringLiteral("/cwd"))).trimmed();
        r.standardInput = readFile(run + QStringLiteral("/stdin"));
        result.append(r);
    }
    return result;
}

} // namespace vorn::test
