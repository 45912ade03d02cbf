#include "programs/SerialFlasher.h"

#include "programs/ProgramNames.h"

namespace vorn::programs {

QStringList serialFlasherArguments(const QString& image)
{
    // The image travels as one argument, whatever it holds.
    return {QStringLiteral("-w"), image, QStringLiteral("-v"), QStringLiteral("-g"), QStringLiteral("0x0"),
            platformSerialLine(QStringLiteral(R"(\\.\COM1)"))};
}

} // namespace vorn::programs
