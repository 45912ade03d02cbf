#pragma once
// A Zuno function-settings object as the program runs it: on a pipe client
// that talks to a scripted service, with a registry root of its own, the
// desktop's keyboard, a test orientation sensor and simulated display modes.

#include "PipeClientFixture.h"
#include "TempDesktop.h"
#include "core/zuno/ZunoFunctionSetting.h"
#include "display/SimulatedDisplayModes.h"

#include <QVariant>

#include <memory>

namespace vorn::test {

class ZunoFixture : public PipeClientFixture {
protected:
    ZunoFixture();
    ~ZunoFixture() override;

    void SetUp() override;
    void TearDown() override;

    // The service reports an accessory type word, as at an attach or removal.
    void reportAccessory(const QString& word);
    // The service reports a press of a Zuno key.
    void pressZunoKey(int key);

    // A value under the settings key, as another reader of the registry sees it.
    QVariant stored(const QString& name) const;
    void store(const QString& name, const QVariant& value) const;

    // The data of every request of this command that reached the service so
    // far, once at least count of them have.
    QStringList sentData(const QString& command, int count);

    // A fresh object on the same registry key, as after a restart.
    void restart();

    TempDesktop desktop;
    display::SimulatedDisplayModes displays;
    std::unique_ptr<ZunoFunctionSetting> zuno;
};

} // namespace vorn::test
