/*
 * Prepares each product-information test: after the base set-up it creates both picture folders,
 * points sourcePath at the installation and chooses a start-up language that has no texts of its
 * own.
 */
#include "ProductInfoFixture.h"

#include "core/base/StartupValues.h"
#include "texts/SharedTexts.h"

#include <QDir>

namespace vorn::test {

void ProductInfoFixture::SetUp()
{
    WebClientFixture::SetUp();
    for (const char* folder : {"function/Image/ProductImage", "function/Image/RecommandImage"})
        QDir().mkpath(installation->filePath(QString::fromLatin1(folder)));
    sourcePath = installation->path();
    startupLanguage = QStringLiteral("Armenian");
}

} // namespace vorn::test
