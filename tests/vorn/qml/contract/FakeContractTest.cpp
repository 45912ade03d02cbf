// The bench's stand-ins against the back end: every member a stand-in offers
// the pages must exist in the real class under the same signature, result
// type and kind (signal or callable), and every property with the same type
// and change signal, so that a page that passes on the bench binds to the
// program's objects too. Members the pages use before the back end has them
// are listed as awaited; once one has arrived it is compared like the others.

#include "qmlbench/FakeCatalogue.h"

#include "core/account/CredentialManager.h"
#include "core/account/Location.h"
#include "core/deviceinfo/DeviceInfos.h"
#include "core/deviceinfo/PowerManager.h"
#include "core/pipeclient/VornPipeClient.h"
#include "core/productdata/AccessoryInfo.h"
#include "core/productdata/HostInfos.h"
#include "core/productdata/Recommend.h"
#include "core/startup/AppAutoRun.h"
#include "core/window/AccessoryConnectWindow.h"
#include "core/window/KeyPressListener.h"
#include "core/window/TrayIconController.h"
#include "core/zuno/ZunoFunctionSetting.h"
#include "texts/AppInfo.h"
#include "texts/cnLetter.h"
#include "web/drivers/DriverList.h"
#include "web/updater/OtaUpdater.h"
#include "web/VornWebClient.h"
#include "web/frame/postToken.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using vorn::qmlbench::fakeCatalogue;

// The class the program publishes under each root-context name.
const std::map<std::string, const QMetaObject*>& realClasses()
{
    static const std::map<std::string, const QMetaObject*> classes{
        {"pipeClient", &VornPipeClient::staticMetaObject},
        {"deviceInfos", &DeviceInfos::staticMetaObject},
        {"powerManager", &PowerManager::staticMetaObject},
        {"appAutoRun", &AppAutoRun::staticMetaObject},
        {"appInfo", &AppInfo::staticMetaObject},
        {"zunoFunctionSetting", &ZunoFunctionSetting::staticMetaObject},
        {"CredentialManager", &CredentialManager::staticMetaObject},
        {"location", &Location::staticMetaObject},
        {"trayIconController", &TrayIconController::staticMetaObject},
        {"productUpdateData", &AccessoryInfo::staticMetaObject},
        {"hostUpdateData", &hostInfos::staticMetaObject},
        {"recommendUpdateData", &recommend::staticMetaObject},
        {"keyListener", &KeyPressListener::staticMetaObject},
        {"accessoryConnectWindow", &AccessoryConnectWindow::staticMetaObject},
        {"CNletter", &cnLetter::staticMetaObject},
        {"vornWebClient", &VornWebClient::staticMetaObject},
        {"requestServer", &postToken::staticMetaObject},
        {"otaUpdater", &OtaUpdater::staticMetaObject},
        {"Driverlist", &DriverList::staticMetaObject},
    };
    return classes;
}

// Stand-ins whose whole class the back end does not have yet.
const QSet<QString> awaitedClasses{};

// Members of the web client that the pages use before it offers them.
const QSet<QString> awaitedMembers{};

std::string text(const QString& value)
{
    return value.toStdString();
}

TEST(FakeContract, EveryStandInHasItsRealClass)
{
    for (const auto& entry : fakeCatalogue()) {
        const QString name = QString::fromLatin1(entry.contextName);
        const bool real = realClasses().count(entry.contextName) > 0;
        EXPECT_NE(real, awaitedClasses.contains(name))
            << entry.contextName << (real ? ": the class has arrived; compare it" : ": no real class named");
    }
}

TEST(FakeContract, StandInMembersAreTheRealClassMembers)
{
    for (const auto& entry : fakeCatalogue()) {
        const auto found = realClasses().find(entry.contextName);
        if (found == realClasses().end())
            continue;
        const QMetaObject* fake = entry.metaObject;
        const QMetaObject* real = found->second;
        for (int i = fake->methodOffset(); i < fake->methodCount(); ++i) {
            const QMetaMethod member = fake->method(i);
            const QString call = QString::fromLatin1(entry.contextName) + QLatin1Char('.')
                + QString::fromLatin1(member.methodSignature());
            const int index = real->indexOfMethod(member.methodSignature().constData());
            if (index < 0) {
                EXPECT_TRUE(awaitedMembers.contains(call)) << text(call) << " is not a member of "
                                                           << real->className();
                continue;
            }
            const QMetaMethod original = real->method(index);
            EXPECT_STREQ(member.typeName(), original.typeName()) << text(call) << ": result type";
            EXPECT_EQ(member.methodType() == QMetaMethod::Signal, original.methodType() == QMetaMethod::Signal)
                << text(call) << ": signal in one, callable in the other";
            EXPECT_EQ(original.access(), QMetaMethod::Public) << text(call) << ": not public in the real class";
        }
        for (int i = fake->propertyOffset(); i < fake->propertyCount(); ++i) {
            const QMetaProperty property = fake->property(i);
            const int index = real->indexOfProperty(property.name());
            ASSERT_GE(index, 0) << entry.contextName << "." << property.name() << " is no property of "
                                << real->className();
            const QMetaProperty original = real->property(index);
            EXPECT_STREQ(property.typeName(), original.typeName()) << entry.contextName << "." << property.name();
            EXPECT_EQ(property.notifySignal().methodSignature(), original.notifySignal().methodSignature())
                << entry.contextName << "." << property.name() << ": change signal";
        }
    }
}

} // namespace
