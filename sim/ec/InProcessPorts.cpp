/*
 * Passes port accesses from two C functions to the one registered model, with a single mutex
 * guarding both the pointer and each access.
 */
#include "ec/InProcessPorts.h"

namespace vorn::ecsim {

namespace {

std::mutex& modelMutex()
{
    // Built at first use, so calls during static initialisation find it ready.
    static std::mutex mutex;
    return mutex;
}

EcModel* servedModel = nullptr;

} // namespace

void setInProcessModel(EcModel* model)
{
    const std::lock_guard<std::mutex> lock(modelMutex());
    servedModel = model;
}

std::unique_lock<std::mutex> lockInProcessModel()
{
    // The mutex is not recursive: the holder must release it before calling setInProcessModel or
    // the port functions.
    return std::unique_lock<std::mutex>(modelMutex());
}

} // namespace vorn::ecsim

extern "C" unsigned char vornEcSimInProcessRead(unsigned short port)
{
    const std::lock_guard<std::mutex> lock(vorn::ecsim::modelMutex());
    return vorn::ecsim::servedModel ? vorn::ecsim::servedModel->readPort(port) : 0xFF;
}

extern "C" void vornEcSimInProcessWrite(unsigned short port, unsigned char value)
{
    const std::lock_guard<std::mutex> lock(vorn::ecsim::modelMutex());
    if (vorn::ecsim::servedModel)
        vorn::ecsim::servedModel->writePort(port, value);
}
