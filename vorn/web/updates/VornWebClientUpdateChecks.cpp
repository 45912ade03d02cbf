// The update checks of the application, BIOS, EC and accessory firmware: one
// builder and one reader for the four kinds, the result numbers
// (0 found, 1 none, 2 found by an automatic check, 3 none on an automatic
// check; the application always reports a found update as 0), the kept
// version names and notes, and the starters of automatic checks.

#include "web/VornWebClient.h"

#include "web/frame/ConnectStatus.h"
#include "web/updates/KeptUpdateNames.h"
#include "web/frame/RequestFrame.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/updates/UpdateCheckReply.h"
#include "web/updates/UpdateNames.h"

#include "core/base/ApplicationVersion.h"

#include <QDebug>
#include <QHash>
#include <QJsonObject>

#include <utility>

using vorn::web::Note;
using vorn::web::UpdateKind;

namespace {

// What differs between the kinds once a check is over: the signal for a result number, the signal
// for a failed request, and the text readCheck passes to the reader for a reply without an update.
struct CheckSignals {
    void (VornWebClient::*result)(int);
    void (VornWebClient::*requestErr)();
    const char* noUpdate;
};

// Indexed by the enum value like the table of the downloads, so the rows must keep the order of
// UpdateKind.
const CheckSignals& checkSignals(UpdateKind kind)
{
    static const CheckSignals kinds[]{
        {&VornWebClient::appUpdateResult, &VornWebClient::appUpdateRequestErr, "No app Version Update"},
        {&VornWebClient::biosUpdateResult, &VornWebClient::biosUpdateRequestErr, "No Bios Version Update"},
        {&VornWebClient::ecUpdateResult, &VornWebClient::ecUpdateRequestErr, "No ec Version Update"},
        {&VornWebClient::mcuUpdateResult, &VornWebClient::mcuUpdateRequestErr, "No mcu Version Update"},
    };
    return kinds[static_cast<int>(kind)];
}

} // namespace

void VornWebClient::appUpdateRequestThread()
{
    // Taken before the network gate, so that a start without network does
    // not leave the next check of the user counted as automatic.
    const bool automatic = std::exchange(appAutoCheck, false);
    // Without network no check starts, so the page gets netWorkNotConnected in place of a result
    // number. Of the four kinds only the application has this gate.
    if (connectStatus == 0) {
        emit netWorkNotConnected();
        return;
    }
    startCheck(UpdateKind::App, automatic);
}

void VornWebClient::biosUpdateRequestThread()
{
    // Reading and clearing the flag in one step makes it count for a single check: if it was true,
    // this check is automatic and the next one is the user's again.
    startCheck(UpdateKind::Bios, std::exchange(biosAutoCheck, false));
}

void VornWebClient::ecUpdateRequestThread()
{
    startCheck(UpdateKind::Ec, std::exchange(ecAutoCheck, false));
}

void VornWebClient::mcuUpdateRequestThread()
{
    startCheck(UpdateKind::Mcu, std::exchange(mcuAutoCheck, false));
}

void VornWebClient::checkAppUpdateBegin()
{
    // Must be set before the call, which takes the flag right at its start.
    appAutoCheck = true;
    appUpdateRequestThread();
    qDebug() << "check app update when app begin to run.";
}

// Asked for by hand, so the check that follows reports 0 or 1, not 2 or 3.
void VornWebClient::sendMcuUpdateRequest()
{
    askMcuParameters(false);
}

void VornWebClient::handleBaseStatus(QString changeType)
{
    // Serves both as the filter of change types and as the source of the log text. A "dock" while
    // no automatic check is open leads to askMcuParameters(true), and the check that follows
    // reports 2 when it finds an update and 3 when it finds none.
    static const QHash<QString, const char*> attaches{
        {QStringLiteral("dock"), "check mcu version when dock connect."},
        {QStringLiteral("graphics"), "check mcu version when graphics connect."},
        {QStringLiteral("graphicscirra"), "check mcu version when graphicscirra connect."},
    };
    // A Zuno accessory, a removal, or an attach while an automatic check is open.
    const auto attach = attaches.constFind(changeType);
    if (attach == attaches.constEnd() || !isMcuAutoUpdateFinish)
        return;
    // Lowered before the parameters are asked for, so that another attach in the meantime starts
    // nothing. handleCheckResult raises it again after an MCU check, whatever its result.
    isMcuAutoUpdateFinish = false;
    qDebug() << "isMcuAutoUpdateFinish set false.";
    askMcuParameters(true);
    qDebug() << attach.value();
}

void VornWebClient::askMcuParameters(bool automatic)
{
    // The check that the service's answer starts counts as the latest asker's.
    mcuAutoCheck = automatic;
    updatePeers.getMcuUpdateParameters();
}

// Strings together the three stages: buildCheck sends the request, readCheck turns the reply into
// a number and keeps what was found, handleCheckResult tells the pages. The automatic mark travels
// by value, so a later change of the flags does not touch a check under way.
void VornWebClient::startCheck(UpdateKind kind, bool automatic)
{
    // Read here and captured by value, so the request uses the parameters as they were when the
    // check began. The other kinds get an empty set that buildCheck does not look at.
    const vorn::web::McuUpdateParameters mcu =
        kind == UpdateKind::Mcu ? updatePeers.mcuUpdateParameters() : vorn::web::McuUpdateParameters{};
    vorn::web::runRequest(
        this, [this, kind, mcu] { return buildCheck(kind, mcu); },
        [this, kind](const QByteArray& bytes) { return readCheck(kind, bytes); },
        [this, kind, automatic](int result) { handleCheckResult(kind, automatic, result); });
}

// Gives the body of the reply, or an empty array when the request failed.
QByteArray VornWebClient::buildCheck(UpdateKind kind, const vorn::web::McuUpdateParameters& mcu)
{
    const QString word = vorn::web::kindWord(kind);
    qDebug().noquote() << "request " + word + " Update Enter|";
    QJsonObject body;
    switch (kind) {
    case UpdateKind::App:
        body = {{QStringLiteral("appVersion"), vorn::core::applicationVersion()},
                {QStringLiteral("hostProductModel"), updatePeers.productModel()},
                {QStringLiteral("snCode"), updatePeers.serialNumber()},
                {QStringLiteral("windowsVersion"), updatePeers.windowsVersion()}};
        break;
    // Both send the same members; only the word in the path tells the service which of the two is
    // asked for. The cpuName member joins processor and memory size with a space, so "P" and "16
    // GB" become "P 16 GB".
    case UpdateKind::Bios:
    case UpdateKind::Ec:
        body = {{QStringLiteral("biosVersion"), updatePeers.biosVersion()},
                {QStringLiteral("cpuName"), updatePeers.processor() + u' ' + updatePeers.memorySize()},
                {QStringLiteral("ecVersion"), updatePeers.ecVersion()},
                {QStringLiteral("hostProductModel"), updatePeers.productModel()},
                {QStringLiteral("snCode"), updatePeers.serialNumber()}};
        break;
    case UpdateKind::Mcu:
        body = {{QStringLiteral("accessoryCode"), mcu.accessoryCode},
                {QStringLiteral("hardwareVersion"), mcu.hardwareVersion},
                {QStringLiteral("mcuVersion"), mcu.mcuVersion}};
        break;
    }
    qDebug() << "requestJson for check update: " << body;
    const vorn::web::WebReply reply = vorn::web::postJson(QStringLiteral("/app/upgrade/") + word + "/check", body);
    if (!reply.ok) {
        qWarning() << "Error: server error";
        return {};
    }
    return reply.body;
}

// Here 1 means found, unlike the numbers the pages get, where it means none; handleCheckResult
// translates. Any other number returns before anything is stored, so the notes and names of an
// earlier find stay in place.
int VornWebClient::readCheck(UpdateKind kind, const QByteArray& bytes)
{
    const bool bios = kind == UpdateKind::Bios;
    const vorn::web::UpdateCheckReading reading = vorn::web::readUpdateCheck(kind, bytes, checkSignals(kind).noUpdate);
    if (reading.result != 1)
        return reading.result;
    const QString& name = reading.name;
    const vorn::web::UpdateNotes& notes = reading.notes;
    const QString number = vorn::web::versionNumber(name);
    if (kind == UpdateKind::Ec)
        emit ecFileNameShow(name);
    {
        // Notes and name change under one lock. Only the application's and the MCU's names are
        // kept in members, for handleCheckResult to send; those of the BIOS and the EC are
        // signalled from this method.
        const QMutexLocker lock(&dataMutex);
        state(kind).notes = notes;
        if (kind == UpdateKind::App)
            appVersionName = name;
        if (kind == UpdateKind::Mcu)
            mcuVersionName = name;
    }
    if (kind == UpdateKind::Ec) {
        for (const QString& text : notes.texts)
            qDebug() << text;
    }
    if (bios || kind == UpdateKind::Ec)
        qDebug() << number;
    if (bios) {
        emit changeBiosUpdateText(number);
        emit showBiosUpdateVersion(name);
    }
    if (kind == UpdateKind::Ec)
        emit changeEcUpdateText(number);
    // downloadPackage reads this name back through versionName(kind) to build its request path.
    vorn::web::setVersionName(kind, name);
    return 1;
}

void VornWebClient::handleCheckResult(UpdateKind kind, bool automatic, int result)
{
    const CheckSignals& kindSignals = checkSignals(kind);
    if (result == -1) {
        emit(this->*kindSignals.requestErr)();
    } else if (result == 1) {
        // An automatic EC check that finds an update gives 2, while an automatic application check
        // gives 0. The exception covers finds only: with none found, an automatic application
        // check still gives 3.
        emit(this->*kindSignals.result)(automatic && kind != UpdateKind::App ? 2 : 0);
        if (kind == UpdateKind::App || kind == UpdateKind::Mcu) {
            QString name;
            {
                // Copied out so that the signals go out with the lock released, and a slot that
                // calls a note getter does not meet it held.
                const QMutexLocker lock(&dataMutex);
                name = kind == UpdateKind::App ? appVersionName : mcuVersionName;
            }
            if (kind == UpdateKind::App) {
                emit appTextShow(name);
                emit showAppUpdateVersion(vorn::web::versionNumber(name));
            } else {
                emit mcuTextShow(name);
                emit showMcuUpdateVersion(vorn::web::versionNumber(name));
            }
        }
    } else {
        emit(this->*kindSignals.result)(automatic ? 3 : 1);
    }
    // Sent after the outcome in all three cases, so the progress display also stops after a failed
    // request.
    emit stopProgressBar(vorn::web::kindWord(kind));
    if (kind == UpdateKind::Mcu) {
        // Also done after a check the user asked for, as it ends the same way.
        isMcuAutoUpdateFinish = true;
        qDebug() << "isMcuAutoUpdateFinish set true.";
    }
}

// Hands out a copy made under the lock, since readCheck may replace the notes from another thread.
QString VornWebClient::note(UpdateKind kind, Note which)
{
    const QMutexLocker lock(&dataMutex);
    return state(kind).notes.text(which);
}

// The argument is pasted into the method name and also used as the enum value, so App gives
// getAppNoteCh() reading UpdateKind::App. The getters ending in Ch read AnnouncementZh and the
// ReleaseDescription without a suffix.
#define VORN_NOTE_GETTERS(Kind)                                                                                   \
    QString VornWebClient::get##Kind##NoteCh() { return note(UpdateKind::Kind, Note::AnnouncementZh); }            \
    QString VornWebClient::get##Kind##NoteEn() { return note(UpdateKind::Kind, Note::AnnouncementEn); }            \
    QString VornWebClient::get##Kind##NoteJa() { return note(UpdateKind::Kind, Note::AnnouncementJa); }            \
    QString VornWebClient::get##Kind##NoteKo() { return note(UpdateKind::Kind, Note::AnnouncementKo); }            \
    QString VornWebClient::get##Kind##ReleaseNotesCh() { return note(UpdateKind::Kind, Note::ReleaseDescription); } \
    QString VornWebClient::get##Kind##ReleaseNotesEn() { return note(UpdateKind::Kind, Note::ReleaseDescriptionEn); } \
    QString VornWebClient::get##Kind##ReleaseNotesJa() { return note(UpdateKind::Kind, Note::ReleaseDescriptionJa); } \
    QString VornWebClient::get##Kind##ReleaseNotesKo() { return note(UpdateKind::Kind, Note::ReleaseDescriptionKo); }

// Four uses of eight getters define 32 methods, each of which needs its declaration in the class.
// They take no semicolon, as the macro ends with a complete function body.
VORN_NOTE_GETTERS(App)
VORN_NOTE_GETTERS(Bios)
VORN_NOTE_GETTERS(Ec)
VORN_NOTE_GETTERS(Mcu)
