// sc: the service manager's command-line tool, over scmd.
#include "ScCommands.h"
#include "scm/ServiceManager.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    return vorn::scm::runScCommand(vorn::scm::manager(), app.arguments().mid(1), out);
}
