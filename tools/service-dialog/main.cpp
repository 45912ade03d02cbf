// VornServiceGui: the service's question and notices about the graphics
// dock, shown on the user's desktop; the exit code is the answer.
#include "ServiceGuiRun.h"
#include "ServiceGuiTexts.h"

#include "fonts/FontRule.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vorn::fonts::applyFontRule();
    // Opened in the folder the program was started in and kept for the run;
    // nothing is written to it.
    QFile logFile(QStringLiteral("VornServiceGuiLog.txt"));
    if (!logFile.open(QIODevice::ReadWrite | QIODevice::Append))
        qWarning() << "Failed to open log file.";
    qDebug() << "Vorn Service is running as 1.50.20!";
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    const QLocale::Language language = QLocale::system().language();
    qDebug() << "System language:" << QLocale::languageToString(language);
    const ServiceGuiTexts texts = textsFor(language);

    const QStringList arguments = QCoreApplication::arguments();
    qDebug() << "Arguments:" << arguments;
    const QString flag = firstServiceGuiFlag(arguments);
    qDebug().noquote() << "Flag:" << (flag.isEmpty() ? QStringLiteral("--no-args") : flag);
    return runServiceGui(flag, texts);
}
