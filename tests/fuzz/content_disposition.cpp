// Names that the web service hands the updater: a download's
// Content-Disposition header, whose file name goes into a file path, and a
// version name, which goes into a download path; either is taken only as a
// plain name, and a plain name can reach no other folder.

#include "FuzzSupport.h"

#include "flashsettings/ImageFileName.h"
#include "savefile/PlainFileName.h"
#include "web/updates/UpdateNames.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray header = vorn::fuzz::bytesOf(data, size);
    const QString fileName = vorn::web::fileNameFromContentDisposition(header);
    if (vorn::files::isPlainFileName(fileName) && vorn::fuzz::leavesItsFolder(fileName))
        std::abort();
    if (vorn::flashsettings::isPlainImageName(fileName) && vorn::fuzz::leavesItsFolder(fileName))
        std::abort();
    vorn::flashsettings::imageStem(fileName);

    const QString versionName = QString::fromUtf8(header);
    if (vorn::web::isPlainVersionName(versionName) && vorn::fuzz::leavesItsFolder(versionName))
        std::abort();
    vorn::web::versionNumber(versionName);
    return 0;
}
