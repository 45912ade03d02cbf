#pragma once
// What the accessory pop-up needs of the pipe client: the accessory type word
// it holds as the service last reported it ("dock", "graphics",
// "graphicscirra", "zuno", "disconnected"; empty before the first report),
// read at the moment of use.

#include <QString>

namespace vorn::core {

class AccessoryTypeSource {
public:
    virtual ~AccessoryTypeSource() = default;
    virtual QString accessoryType() = 0;
};

} // namespace vorn::core
