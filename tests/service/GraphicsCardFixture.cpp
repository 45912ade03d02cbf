/*
 * Runs the graphics card flows against doubles and gathers what happens in one shared timeline.
 * prepare() builds the device tree, session and launcher doubles and puts them in the program's
 * global slots, so the code under test reaches them without knowing. Device changes and dialog
 * starts enter the timeline through TimedDeviceTree::record() with their elapsed time; the push
 * enters from the send thread's client writer, without one. Both sides append under the fixture's
 * mutex. TearDown() stops the send thread, then empties the slots before the doubles are destroyed
 * with the fixture.
 */
#include "GraphicsCardFixture.h"

#include "service/EcDirverReader.h"
#include "service/ServiceSendQueue.h"

#include "ecmap/EcRegisterMap.h"
#include "processes/RunningPrograms.h"
#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QThread>

namespace vorn::service::test {

namespace ec = vornDeviceInfos::ec;

namespace {

QJsonObject deviceTree(const CardSetup& card)
{
    // The integrated card is always present and started, so a flow that picks the wrong display
    // device shows up under kIgpu in the timeline.
    QJsonArray devices{
        QJsonObject{{"class", "display"}, {"description", "Intel(R) UHD Graphics"},
                    {"hardwareId", "PCI\\VEN_8086&DEV_A780"}, {"instanceId", kIgpu}, {"started", true}},
        QJsonObject{{"class", "display"}, {"description", card.description}, {"hardwareId", "PCI\\VEN_10DE&DEV_2803"},
                    {"instanceId", kGpu}, {"started", card.started}, {"problem", card.problem},
                    {"enableFailures", card.enableFailures}, {"disableFailures", card.disableFailures}},
    };
    // The audio node shares the card's started state but has its own problem code and enable
    // failures, so one of the two can fail while the other succeeds.
    if (card.audio) {
        devices.append(QJsonObject{{"class", "other"}, {"description", "NVIDIA High Definition Audio"},
                                   {"hardwareId", "HDAUDIO\\FUNC_01&VEN_10DE"}, {"instanceId", kAudio},
                                   {"started", card.started}, {"problem", card.audioProblem},
                                   {"enableFailures", card.audioEnableFailures}});
    }
    return QJsonObject{{"listUnavailable", card.listUnavailable}, {"devices", devices}};
}

} // namespace

TimedDeviceTree::TimedDeviceTree(const QJsonObject& tree, std::atomic<bool>& pushed, QStringList& timeline, QMutex& mutex)
    : tree(tree)
    , m_pushed(pushed)
    , m_timeline(timeline)
    , m_mutex(mutex)
{
}

void TimedDeviceTree::record(const QString& call)
{
    // Both flags can end up true in one test: each only tells that some change came from that kind
    // of thread.
    const bool mainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    (mainThread ? changedOnMainThread : changedOffMainThread) = true;
    const QMutexLocker lock(&m_mutex);
    // Without a start set beforehand the first entry reads "0 ..."; with start at 1000 and the
    // clock at 1500 it reads "500 ...".
    if (!start)
        start = vorn::timing::nowMs();
    m_timeline.append(QStringLiteral("%1 %2").arg(vorn::timing::nowMs() - *start).arg(call));
}

TimedSessions::TimedSessions(const vorn::session::SessionScript& script, TimedDeviceTree& timeline)
    : ScriptedSessions(script)
    , m_timeline(timeline)
{
}

vorn::session::UserProcessResult TimedSessions::runAsUser(const vorn::session::UserToken& token, const QString& program,
                                                          const QStringList& arguments)
{
    // Recorded before the run, so the time is that of the dialog's start and not of its end.
    m_timeline.record(QStringLiteral("dialog ") + arguments.join(QLatin1Char(' ')));
    return ScriptedSessions::runAsUser(token, program, arguments);
}

std::optional<QList<vorn::devices::DeviceInfo>> TimedDeviceTree::presentDevices(vorn::devices::DeviceClass deviceClass)
{
    return tree.presentDevices(deviceClass);
}

bool TimedDeviceTree::enableNode(const QString& instanceId)
{
    // Recorded before the tree answers: an attempt that fails leaves an entry too, which makes
    // retries countable.
    record(QStringLiteral("enable ") + instanceId);
    return tree.enableNode(instanceId);
}

bool TimedDeviceTree::disableNode(const QString& instanceId)
{
    // The push travels on the send thread: give it the moment it needs to
    // arrive, so that the timeline shows whether it was sent before.
    if (waitForPushBeforeDisable)
        vorn::test::waitUntil([this] { return m_pushed.load(); }, 5000);
    // The wait's outcome is not checked: if no push came, the disable still goes ahead and the
    // timeline shows it with no push before it.
    record(QStringLiteral("disable ") + instanceId);
    return tree.disableNode(instanceId);
}

bool TimedDeviceTree::changeProperty(const QString& instanceId, const vorn::devices::PropertyChange& change)
{
    // The four numbers follow the device in a fixed order: 1, 2, 3 and 4 give "property <id>
    // 1/2/3/4".
    record(QStringLiteral("property %1 %2/%3/%4/%5")
               .arg(instanceId)
               .arg(change.installFunction)
               .arg(change.stateChange)
               .arg(change.scope)
               .arg(change.hwProfile));
    return tree.changeProperty(instanceId, change);
}

DialogLauncher::DialogLauncher(QString doublePath)
    : m_doublePath(std::move(doublePath))
{
}

std::optional<vorn::programs::LaunchRequest> DialogLauncher::redirected(const vorn::programs::LaunchRequest& request) const
{
    const QString specified = QCoreApplication::applicationDirPath() + QStringLiteral("/VornServiceGui/VornServiceGui.exe");
    // The path must match exactly. Any other program fails the test and is not started; run() then
    // returns a default result and startDetached() false.
    if (request.program != specified) {
        ADD_FAILURE() << "unexpected program " << request.program.toStdString();
        return std::nullopt;
    }
    // Only the program is swapped on the copy, so the double gets the rest of the request as the
    // service made it.
    vorn::programs::LaunchRequest own = request;
    own.program = m_doublePath;
    return own;
}

vorn::programs::LaunchResult DialogLauncher::run(const vorn::programs::LaunchRequest& request, int timeoutMs)
{
    const auto own = redirected(request);
    return own ? m_real.run(*own, timeoutMs) : vorn::programs::LaunchResult{};
}

bool DialogLauncher::startDetached(const vorn::programs::LaunchRequest& request)
{
    const auto own = redirected(request);
    return own && m_real.startDetached(*own);
}

void GraphicsCardFixture::SetUp()
{
    AccessoryManagerFixture::SetUp();
    vornPipeServer::setClientWriter([this](const QString& message) {
        // Compared as whole text: a different key order or an added space would not count as the
        // push.
        if (message == QLatin1String(R"({"cmd":"disengagedGraphics","data":""})")) {
            // The entry is added before the flag is set, so whoever sees m_pushed true finds
            // "push" already in the timeline.
            const QMutexLocker lock(&m_mutex);
            m_timeline.append(QStringLiteral("push"));
            m_pushed = true;
        }
    });
    // No pause on the send thread: its sleeps would move the shared virtual clock.
    vornPipeServer::SendQueueThread::instance()->setSendInterval(0);
    // Started only once the writer is in place, so that an early message cannot miss it.
    vornPipeServer::SendQueueThread::instance()->startSending();
    // The manager is a singleton that outlives each test; flags left by an earlier one would
    // change the flow.
    manager.gpuActiveStatusFlag = false;
    manager.gpuActiveProcessDoneFlag = false;
}

void GraphicsCardFixture::TearDown()
{
    // The send thread must not outlive the test: it may still be in this
    // fixture's writer, or just logging its start into the capture.
    auto* sendThread = vornPipeServer::SendQueueThread::instance();
    // Ask the loop to end first, then join: wait() alone would block on a thread still told to
    // run.
    sendThread->setRunning(false);
    sendThread->wait();
    // The slots hold plain pointers to objects this fixture owns, so they are emptied while those
    // objects still exist.
    vorn::devices::setDeviceManager(nullptr);
    vorn::session::setUserSessions(nullptr);
    vorn::programs::setLauncher(nullptr);
    vornPipeServer::setClientWriter(nullptr);
    vorn::processes::setProcessFolder({});
    AccessoryManagerFixture::TearDown();
}

void GraphicsCardFixture::prepare(const CardSetup& card, int accessoryCode, const vorn::session::SessionScript& session,
                                  int dialogExit)
{
    vornDeviceInfos::EcDirverReader::instance()->mcuLinkModel = static_cast<std::uint8_t>(accessoryCode);
    // The order matters: the sessions keep a reference to this tree, and the launcher needs the
    // path of the dialog double.
    devices = std::make_unique<TimedDeviceTree>(deviceTree(card), m_pushed, m_timeline, m_mutex);
    // Times count from here, so a wait before the first device change is visible in its entry.
    devices->start = vorn::timing::nowMs();
    vorn::devices::setDeviceManager(devices.get());
    sessions = std::make_unique<TimedSessions>(session, *devices);
    vorn::session::setUserSessions(sessions.get());
    dialog = std::make_unique<vorn::test::StubProgram>(installation.filePath(QStringLiteral("VornServiceGui/VornServiceGui")),
                                                       QList<vorn::test::StubBehaviour>{{{}, {}, dialogExit, 0}});
    launcher = std::make_unique<DialogLauncher>(dialog->path());
    vorn::programs::setLauncher(launcher.get());
}

void GraphicsCardFixture::setControlCentreRunning(bool running)
{
    const QString folder = installation.filePath(QStringLiteral("proc"));
    QDir().mkpath(folder + QStringLiteral("/4242"));
    if (running) {
        // The link imitates /proc/<pid>/exe; its target need not exist. A second call with true
        // fails here, as the name is already taken.
        ASSERT_TRUE(QFile::link(QStringLiteral("/opt/vorn/Vorn"), folder + QStringLiteral("/4242/exe")));
    }
    vorn::processes::setProcessFolder(folder);
}

std::vector<int> GraphicsCardFixture::reportedStates()
{
    std::vector<int> states;
    const std::vector<ecsim::XdataAccess> all = writes();
    // Looks at neighbouring pairs, hence the start at 1. DATA0 = 1 followed by APP_CMD =
    // APP_CMD_PEG_STATE yields 1; a state command with another write just before it is skipped.
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].address == ec::XEC_APP_CMD && all[i].value == ec::APP_CMD_PEG_STATE
            && all[i - 1].address == ec::XEC_APP_CMD_DATA0)
            states.push_back(all[i - 1].value);
    }
    return states;
}

QStringList GraphicsCardFixture::dialogFlags() const
{
    QStringList flags;
    // One entry per run, its arguments joined by spaces. Needs prepare() first, since dialog is
    // null until then.
    for (const vorn::test::StubRun& run : dialog->runs())
        flags.append(run.arguments.join(QLatin1Char(' ')));
    return flags;
}

QStringList GraphicsCardFixture::timeline() const
{
    // Returns a copy made under the lock, as the send thread may still append.
    const QMutexLocker lock(&m_mutex);
    return m_timeline;
}

QString at(int specifiedMs, const QString& call)
{
    // Must keep the format of record(), because tests compare the entries as text. If 500 scales
    // to 50, at(500, "enable X") is "50 enable X".
    return QStringLiteral("%1 %2").arg(vorn::timing::scaled(specifiedMs)).arg(call);
}

} // namespace vorn::service::test
