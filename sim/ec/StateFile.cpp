#include "ec/StateFile.h"

#include <cstdio>
#include <fstream>

namespace vorn::ecsim {

bool writeStateFile(const std::string& path, const std::vector<std::string>& lines, std::string& error)
{
    const std::string written = path + ".new";
    std::ofstream file(written, std::ios::trunc);
    for (const std::string& line : lines)
        file << line << "\n";
    file.close();
    if (!file || std::rename(written.c_str(), path.c_str()) != 0) {
        std::remove(written.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace vorn::ecsim
