/*
 * Sets up a settings object on a connected pipe client and turns a test's reports into the
 * service's JSON events. Values go to and from the registry directly, past the object, so a test
 * can check what it stored or plant what it will read.
 */
#include "ZunoFixture.h"

#include "TestOrientationBackend.h"
#include "core/pipeclient/VornPipeClient.h"
#include "keyboard/Keyboard.h"
#include "registry/Registry.h"

namespace vorn::test {

namespace {

const QString zunoKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\VornApp\\Zuno");

} // namespace

ZunoFixture::ZunoFixture()
    : PipeClientFixture(0.01)
{
}

ZunoFixture::~ZunoFixture() = default;

void ZunoFixture::SetUp()
{
    keyboard::keyboard().clearRecords();
    // The simulated displays and the test sensor are in place before restart() creates the object
    // that uses them.
    display::setDisplayModes(&displays);
    TestOrientationBackend::makeDefault();
    startConnectedClient();
    restart();
}

void ZunoFixture::TearDown()
{
    // The object goes first, while the display modes it may use are still installed.
    zuno.reset();
    display::setDisplayModes(nullptr);
    keyboard::keyboard().clearRecords();
}

void ZunoFixture::restart()
{
    // Without this reset the new object would be built while the old one still lives on the same
    // client and registry key.
    zuno.reset();
    zuno = std::make_unique<ZunoFunctionSetting>(client.get(), nullptr);
}

void ZunoFixture::reportAccessory(const QString& word)
{
    // The client's two signals: the type word, then the pop-up of its number.
    eventsAfter(R"({"cmd":"changeAccessoryType","data":")" + word.toUtf8() + R"("})", 2);
}

void ZunoFixture::pressZunoKey(int key)
{
    eventsAfter(R"({"cmd":"getzunoModeKey","data":")" + QByteArray::number(key) + R"("})", 1);
}

QVariant ZunoFixture::stored(const QString& name) const
{
    return registry::openKey(zunoKey)->value(name);
}

void ZunoFixture::store(const QString& name, const QVariant& value) const
{
    registry::openKey(zunoKey)->setValue(name, value);
}

QStringList ZunoFixture::sentData(const QString& command, int count)
{
    server.waitForRequests(command, count);
    QStringList data;
    for (const auto& request : server.requests(command))
        data.append(request.message.value(QStringLiteral("data")).toString());
    return data;
}

} // namespace vorn::test
