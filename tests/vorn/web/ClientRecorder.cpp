/*
 * Turns each connected signal of the web client into one line of text and appends it to a shared
 * list, which tests then search or filter. The constructor makes the connections, and a template
 * builds one handler per signal that joins the signal's name and its arguments with spaces. Small
 * overloads write out the arguments by type. Filtering relies on this format, since it takes the
 * part before the first space as the name. Signals sent before the recorder is built are not in
 * the list.
 */
#include "ClientRecorder.h"

namespace vorn::test {

namespace {

// Overload resolution picks one of these per signal argument. A signal with a type that fits none
// of them clearly, such as qint64, does not compile until it gets its own overload.
QString text(int value)
{
    return QString::number(value);
}

// QString::number keeps six significant digits by default: 0.5 gives "0.5", but 1234567.0 gives
// "1.23457e+06". Expected lines have to be written in that form.
QString text(double value)
{
    return QString::number(value);
}

// Without this overload a bool would be promoted to int and recorded as 1 or 0.
QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Passed on unchanged, spaces included, so a line can have more words than the signal has
// arguments.
QString text(const QString& value)
{
    return value;
}

} // namespace

// Owner is deduced apart from VornWebClient because the address of an inherited signal has the
// type of the base class that declares it. The body stands in this source file, so the template
// can be used only here.
template <typename Owner, typename... Args>
void ClientRecorder::record(VornWebClient& client, void (Owner::*signal)(Args...), const char* name)
{
    // With the client as context the handler runs in the client's thread, also for signals sent
    // from worker threads, so the list needs no lock. The connection ends with the client and not
    // with the recorder: the recorder has to stay alive, at the same address, as long as signals
    // can arrive. The name is held as a bare pointer, which string literals allow.
    QObject::connect(&client, signal, &client, [this, name](Args... args) {
        // The fold below appends the arguments from left to right. A signal without arguments
        // leaves just its name, with no space after it.
        QStringList parts{QString::fromLatin1(name)};
        ((parts << text(args)), ...);
        events << parts.join(u' ');
    });
}

// A signal that is not connected here leaves no line, so a test that expects its absence would
// pass without proving anything. Add new signals here before testing for them.
ClientRecorder::ClientRecorder(VornWebClient& client)
{
    // The text is typed by hand beside each signal and the compiler does not compare the two. A
    // misspelt name would simply never match in a test.
    record(client, &VornWebClient::appUpdateResult, "appUpdateResult");
    record(client, &VornWebClient::biosUpdateResult, "biosUpdateResult");
    record(client, &VornWebClient::ecUpdateResult, "ecUpdateResult");
    record(client, &VornWebClient::mcuUpdateResult, "mcuUpdateResult");
    record(client, &VornWebClient::appUpdateRequestErr, "appUpdateRequestErr");
    record(client, &VornWebClient::biosUpdateRequestErr, "biosUpdateRequestErr");
    record(client, &VornWebClient::ecUpdateRequestErr, "ecUpdateRequestErr");
    record(client, &VornWebClient::mcuUpdateRequestErr, "mcuUpdateRequestErr");
    record(client, &VornWebClient::appTextShow, "appTextShow");
    record(client, &VornWebClient::mcuTextShow, "mcuTextShow");
    record(client, &VornWebClient::changeBiosUpdateText, "changeBiosUpdateText");
    record(client, &VornWebClient::changeEcUpdateText, "changeEcUpdateText");
    record(client, &VornWebClient::showAppUpdateVersion, "showAppUpdateVersion");
    record(client, &VornWebClient::showBiosUpdateVersion, "showBiosUpdateVersion");
    record(client, &VornWebClient::showMcuUpdateVersion, "showMcuUpdateVersion");
    record(client, &VornWebClient::ecFileNameShow, "ecFileNameShow");
    record(client, &VornWebClient::stopProgressBar, "stopProgressBar");
    record(client, &VornWebClient::netWorkNotConnected, "netWorkNotConnected");
    record(client, &VornWebClient::appDownLoadResult, "appDownLoadResult");
    record(client, &VornWebClient::biosDownLoadResult, "biosDownLoadResult");
    record(client, &VornWebClient::ecDownLoadResult, "ecDownLoadResult");
    record(client, &VornWebClient::mcuDownLoadResult, "mcuDownLoadResult");
    record(client, &VornWebClient::showAppFileSize, "showAppFileSize");
    record(client, &VornWebClient::showBiosFileSize, "showBiosFileSize");
    record(client, &VornWebClient::showEcFileSize, "showEcFileSize");
    record(client, &VornWebClient::showMcuFileSize, "showMcuFileSize");
    record(client, &VornWebClient::showAppProgress, "showAppProgress");
    record(client, &VornWebClient::showBiosProgress, "showBiosProgress");
    record(client, &VornWebClient::showEcProgress, "showEcProgress");
    record(client, &VornWebClient::showMcuProgress, "showMcuProgress");
    record(client, &VornWebClient::hasNewDeviceDriver, "hasNewDeviceDriver");
    record(client, &VornWebClient::noNewDeviceDriver, "noNewDeviceDriver");
    record(client, &VornWebClient::driverUpdateRequestErr, "driverUpdateRequestErr");
    record(client, &VornWebClient::driverProcessPercent, "driverProcessPercent");
    record(client, &VornWebClient::driverPkgDownloadSuccessed, "driverPkgDownloadSuccessed");
    record(client, &VornWebClient::driverPkgDownloadFailed, "driverPkgDownloadFailed");

    record(client, &VornWebClient::startPost, "startPost");
    record(client, &VornWebClient::productInfoUpdateResult, "productInfoUpdateResult");
    record(client, &VornWebClient::recommandInfoUpdateResult, "recommandInfoUpdateResult");
    record(client, &VornWebClient::contactInfoUpdateResult, "contactInfoUpdateResult");
    record(client, &VornWebClient::faqLinkUpdateResult, "faqLinkUpdateResult");
    record(client, &VornWebClient::playLinkUpdateResult, "playLinkUpdateResult");
    record(client, &VornWebClient::warrantyInfoUpdateResult, "warrantyInfoUpdateResult");
    record(client, &VornWebClient::getVornDeviceNameSuccess, "getVornDeviceNameSuccess");
    record(client, &VornWebClient::enableDriverUpdateButton, "enableDriverUpdateButton");
    record(client, &VornWebClient::userAddFeedbackInformationSuccess, "userAddFeedbackInformationSuccess");
    record(client, &VornWebClient::userAddFeedbackInformationFailed, "userAddFeedbackInformationFailed");
    record(client, &VornWebClient::warrantyTimeSignal, "warrantyTimeSignal");
    record(client, &VornWebClient::warrantyTimeTotalSignal, "warrantyTimeTotalSignal");
    record(client, &VornWebClient::backgroundThumbnailsListGetSuccess, "backgroundThumbnailsListGetSuccess");
    record(client, &VornWebClient::backgroundThumbnailsListGetNone, "backgroundThumbnailsListGetNone");
    record(client, &VornWebClient::backgroundThumbnailsListGetFailed, "backgroundThumbnailsListGetFailed");
    record(client, &VornWebClient::backgroundThumbnailsDownloaded, "backgroundThumbnailsDownloaded");
    record(client, &VornWebClient::backgroundPictureDownloadPercent, "backgroundPictureDownloadPercent");
    record(client, &VornWebClient::backgroundPictureDownloadStatus, "backgroundPictureDownloadStatus");
    record(client, &VornWebClient::backgroundPictureAutoDownloadStatus, "backgroundPictureAutoDownloadStatus");
}

// Keeps the order and the repetitions of the recorded events. An empty list of names gives an
// empty result.
QStringList ClientRecorder::only(const QStringList& names) const
{
    QStringList kept;
    for (const QString& event : events) {
        // The first word is compared as a whole: "mcuUpdateResult 2" is kept for "mcuUpdateResult"
        // but not for "mcuUpdate". An event without a space is its own first word.
        if (names.contains(event.section(u' ', 0, 0)))
            kept << event;
    }
    return kept;
}

} // namespace vorn::test
