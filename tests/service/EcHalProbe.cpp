// Creates the service's EC access layer in the working folder, as the service
// does at its start, so that a test can watch the fatal paths end a process.
//   ec_hal_probe create   load the port library from ./function
//   ec_hal_probe reload   then, with the library file gone, read from an EC that never answers
#include "service/EcDirverControllerHal.h"

#include "ec/EcModel.h"
#include "ec/InProcessPorts.h"
#include "ec/ScenarioVerbs.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorn::timing::VirtualClock clock;
    vorn::timing::setClock(&clock);
    vorn::ecsim::EcModel model;
    vorn::ecsim::runVerb(model, "no-answer all forever");
    vorn::ecsim::setInProcessModel(&model);

    vornDeviceInfos::EcDirverControllerHal* hal = vornDeviceInfos::EcDirverControllerHal::instance();
    if (argc > 1 && std::strcmp(argv[1], "reload") == 0) {
        QFile::remove(QStringLiteral("./function/libinpoutx64.so"));
        std::uint8_t value = 0;
        hal->readXdata(0x050F, &value);
    }
    std::puts("survived");
    return 0;
}
