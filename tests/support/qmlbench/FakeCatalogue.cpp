#include "FakeCatalogue.h"

#include "fakes/FakeAccessoryConnectWindow.h"
#include "fakes/FakeAccessoryInfo.h"
#include "fakes/FakeAppAutoRun.h"
#include "fakes/FakeAppInfo.h"
#include "fakes/FakeCnLetter.h"
#include "fakes/FakeCredentialManager.h"
#include "fakes/FakeDeviceInfos.h"
#include "fakes/FakeDriverList.h"
#include "fakes/FakeHostInfos.h"
#include "fakes/FakeKeyPressListener.h"
#include "fakes/FakeLocation.h"
#include "fakes/FakeOtaUpdater.h"
#include "fakes/FakePostToken.h"
#include "fakes/FakePowerManager.h"
#include "fakes/FakeRecommend.h"
#include "fakes/FakeTrayIconController.h"
#include "fakes/FakeVornPipeClient.h"
#include "fakes/FakeVornWebClient.h"
#include "fakes/FakeZunoFunctionSetting.h"

namespace vorn::qmlbench {

namespace {

// The lambda captures the pointer, not the text, so contextName must outlive the entry, as the
// string literals below do. Fake needs its own Q_OBJECT, or staticMetaObject would be that of its
// base class.
template <typename Fake>
FakeEntry entry(const char* contextName)
{
    return {contextName, &Fake::staticMetaObject, [contextName](Journal* journal, QObject* parent) {
                return new Fake(journal, QString::fromLatin1(contextName), parent);
            }};
}

} // namespace

const QList<FakeEntry>& fakeCatalogue()
{
    // Built on the first call and shared by later ones. QML names are case-sensitive, so the
    // spelling of each name here matters.
    static const QList<FakeEntry> catalogue{
        entry<FakeVornPipeClient>("pipeClient"),
        entry<FakeDeviceInfos>("deviceInfos"),
        entry<FakePowerManager>("powerManager"),
        entry<FakeAppAutoRun>("appAutoRun"),
        entry<FakeAppInfo>("appInfo"),
        entry<FakeZunoFunctionSetting>("zunoFunctionSetting"),
        entry<FakeCredentialManager>("CredentialManager"),
        entry<FakeLocation>("location"),
        entry<FakeTrayIconController>("trayIconController"),
        entry<FakeAccessoryInfo>("productUpdateData"),
        entry<FakeHostInfos>("hostUpdateData"),
        entry<FakeKeyPressListener>("keyListener"),
        entry<FakeAccessoryConnectWindow>("accessoryConnectWindow"),
        entry<FakeCnLetter>("CNletter"),
        entry<FakeVornWebClient>("vornWebClient"),
        entry<FakePostToken>("requestServer"),
        entry<FakeOtaUpdater>("otaUpdater"),
        entry<FakeDriverList>("Driverlist"),
        entry<FakeRecommend>("recommendUpdateData"),
    };
    return catalogue;
}

} // namespace vorn::qmlbench
