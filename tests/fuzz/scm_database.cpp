// scmd's "services.json" as it reads it at its start: a file that loads is
// saved and loaded again, and must come back as it was.

#include "FuzzSupport.h"

#include "scm/ServiceDatabase.h"
#include "scmd/DatabaseFile.h"

#include <QJsonDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorn::scm;
    const QString folder = vorn::fuzz::workFolder();
    vorn::fuzz::writeFile(QStringLiteral("services.json"), vorn::fuzz::bytesOf(data, size));
    ServiceDatabase database;
    QString error;
    if (!loadDatabase(folder, &database, &error))
        return 0;
    if (!saveDatabase(folder, database, &error))
        std::abort();
    ServiceDatabase again;
    if (!loadDatabase(folder, &again, &error) || again.toJson() != database.toJson())
        std::abort();
    return 0;
}
