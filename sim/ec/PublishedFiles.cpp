/*
 * Writes one value per file through a scratch file and remembers what it wrote, so that an
 * unchanged value costs no file access.
 */
#include "ec/PublishedFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace vorn::ecsim {

bool PublishedFiles::update(const std::string& name, const std::string& value, std::string& error)
{
    const auto written = m_written.find(name);
    if (written != m_written.end() && written->second == value)
        return true;
    const std::string path = m_folder + "/" + name;
    const std::string scratch = path + ".new";
    std::ofstream file(scratch, std::ios::trunc);
    file << value << "\n";
    file.close();
    if (!file || std::rename(scratch.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Remembered only after the rename succeeded, so a failed write is tried again on the next
    // call.
    m_written[name] = value;
    return true;
}

} // namespace vorn::ecsim
