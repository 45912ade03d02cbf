#pragma once
// Everything one simulated EC keeps, as plain fixed-size data without
// pointers, so that ecsimd can share it with every program in one segment and
// each of them runs the model on it in place.

#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"
#include "ec/FlashMode.h"
#include "ec/HostInterface.h"
#include "ec/PcState.h"
#include "ec/SpiFlashChip.h"
#include "ec/SuperIo.h"
#include "ec/XdataCommands.h"
#include "ec/XdataSpace.h"

#include <type_traits>

namespace vorn::ecsim {

struct EcState {
    EcKnobs knobs;
    EcObservation observation;
    HostState host;
    XdataState xdata;
    XdataCommandState xdataCommands;
    FlashModeState flashMode;
    SuperIoState superIo;
    PcState pc;
    SpiFlashState flashChip; // last: the largest, mostly untouched
};

static_assert(std::is_trivially_copyable_v<EcState>, "the EC state must be plain data");

} // namespace vorn::ecsim
