#include "ec/EcModel.h"

namespace vorn::ecsim {

EcModel::EcModel()
    : m_xdata(m_knobs, m_observation)
    , m_host(m_knobs, m_observation)
    , m_xdataCommands(m_xdata, m_knobs, m_observation)
{
    m_host.addProtocol(&m_xdataCommands);
    reset();
}

void EcModel::addCommandProtocol(std::unique_ptr<EcCommandProtocol> protocol)
{
    m_host.addProtocol(protocol.get());
    m_extraProtocols.push_back(std::move(protocol));
}

void EcModel::reset()
{
    m_knobs = EcKnobs{};
    m_observation.clear();
    m_xdata.reset();
    m_host.reset();
    m_xdataCommands.reset();
}

} // namespace vorn::ecsim
