/*
 * Prepares the process for a fuzzing run and supplies the helpers that write, cut and judge its
 * inputs. libFuzzer calls the initializer before the first input; it silences the log and then
 * enters the temporary folder. A failed set-up or file write ends the process through qFatal,
 * whose text the handler still prints.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>

namespace vorn::fuzz {

namespace {

// A fatal message is a finding (the process aborts after it): it stays.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

QTemporaryDir& folder()
{
    // Created on first use and shared by the whole run; its destructor removes the folder at a
    // normal exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vorn-fuzz-XXXXXX"));
    return dir;
}

} // namespace

QString workFolder()
{
    return folder().path();
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = workFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("fuzz: cannot write %s", qPrintable(path));
    return path;
}

Split splitFirstLine(const QByteArray& input)
{
    const qsizetype end = input.indexOf('\n');
    if (end < 0)
        return {input, {}};
    return {input.left(end), input.mid(end + 1)};
}

QList<QByteArray> readsOf(const QByteArray& input)
{
    QList<QByteArray> reads;
    if (input.isEmpty())
        return reads;
    // The cast keeps a byte of 0xFF at 255, giving 256; as a signed char it would give a step of 0
    // and an endless loop. A first byte of 3 cuts nine stream bytes into reads of 4, 4 and 1.
    const qsizetype readSize = 1 + static_cast<std::uint8_t>(input[0]);
    for (qsizetype at = 1; at < input.size(); at += readSize)
        reads.append(input.mid(at, readSize));
    return reads;
}

bool leavesItsFolder(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name == QLatin1String("..")
        || name == QLatin1String(".");
}

} // namespace vorn::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Disabled categories skip the formatting too; the handler takes what is left.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\n*.critical=false"));
    qInstallMessageHandler(vorn::fuzz::dropMessage);
    if (!vorn::fuzz::folder().isValid() || !QDir::setCurrent(vorn::fuzz::workFolder()))
        qFatal("fuzz: no working folder");
    return 0;
}
