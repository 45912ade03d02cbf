#include "ec/EcModel.h"

#include <cstdlib>
#include <new>

namespace vorn::ecsim {

namespace {

// Zeroed pages from the system: the large traces are not touched until used.
EcState* allocateState()
{
    void* memory = std::calloc(1, sizeof(EcState));
    if (!memory)
        throw std::bad_alloc();
    return new (memory) EcState;
}

} // namespace

void EcModel::FreeState::operator()(EcState* state) const
{
    std::free(state);
}

EcModel::EcModel()
    : EcModel(*allocateState(), true)
{
    reset();
}

EcModel::EcModel(EcState& state)
    : EcModel(state, false)
{
}

EcModel::EcModel(EcState& state, bool owned)
    : m_owned(owned ? &state : nullptr)
    , m_state(state)
    , m_xdata(m_state.xdata, m_state.knobs, m_state.observation)
    , m_host(m_state.host, m_state.knobs, m_state.observation)
    , m_xdataCommands(m_state.xdataCommands, m_xdata, m_state.knobs, m_state.observation)
{
    m_host.addProtocol(&m_xdataCommands);
}

EcState* EcModel::createState(void* memory)
{
    EcState* state = new (memory) EcState;
    EcModel(*state).reset();
    return state;
}

void EcModel::addCommandProtocol(std::unique_ptr<EcCommandProtocol> protocol)
{
    m_host.addProtocol(protocol.get());
    m_extraProtocols.push_back(std::move(protocol));
}

void EcModel::reset()
{
    m_state.knobs = EcKnobs{};
    m_state.observation.clear();
    m_xdata.reset();
    m_host.reset();
    m_xdataCommands.reset();
}

} // namespace vorn::ecsim
