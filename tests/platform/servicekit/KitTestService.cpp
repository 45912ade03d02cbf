// A small service on the kit for the end-to-end tests: it appends every event
// to "log.txt" in the folder KIT_TEST_DIR and takes its name, service flags
// and behaviour from "config.ini" there (mode: normal, hang before the kit
// runs, or crash-in-start).
#include "RecordingService.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QThread>

namespace {

void appendLine(const QString& path, const QString& line)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

} // namespace

int main(int argc, char** argv)
{
    // As the service's host does: one application for its own steps and the kit.
    QCoreApplication app(argc, argv);
    const QString dir = qEnvironmentVariable("KIT_TEST_DIR");
    const QString logPath = dir + QStringLiteral("/log.txt");
    const vorn::test::RecordLine record = [logPath](const QString& line) { appendLine(logPath, line); };
    QSettings config(dir + QStringLiteral("/config.ini"), QSettings::IniFormat);
    const QString mode = config.value(QStringLiteral("mode"), QStringLiteral("normal")).toString();

    record(QStringLiteral("main %1 %2")
               .arg(QCoreApplication::applicationPid())
               .arg(app.arguments().mid(1).join(QLatin1Char(' '))));
    if (mode == QLatin1String("hang")) {
        for (;;)
            QThread::sleep(60);
    }

    vorn::test::RecordingService service(argc, argv,
                                         config.value(QStringLiteral("name"), QStringLiteral("Kit Test Service")).toString(),
                                         record, mode == QLatin1String("crash-in-start"));
    service.setServiceDescription(QStringLiteral("Kit test service"));
    service.setServiceFlags(QtServiceBase::ServiceFlags(
        config.value(QStringLiteral("flags"), int(QtServiceBase::CanBeSuspended)).toInt()));
    service.setStartupType(config.value(QStringLiteral("manual")).toBool() ? QtServiceBase::ManualStartup
                                                                          : QtServiceBase::AutoStartup);
    vorn::test::PowerEventRecorder receiver(record);
    service.setPowerEventReceiver([&receiver] { return &receiver; });
    const int result = service.exec();
    record(QStringLiteral("exit %1").arg(result));
    return result;
}
