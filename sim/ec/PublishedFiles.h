#pragma once
// Files of a folder that the simulated PC publishes as the kernel publishes
// its facts, a value per file: a file is written only when its value
// changed, and replaced whole, so that a reader never sees half of it.

#include <map>
#include <string>

namespace vorn::ecsim {

class PublishedFiles {
public:
    explicit PublishedFiles(std::string folder) : m_folder(std::move(folder)) {}

    // False with the reason when the file could not be written.
    bool update(const std::string& name, const std::string& value, std::string& error);

private:
    std::string m_folder;
    std::map<std::string, std::string> m_written;
};

} // namespace vorn::ecsim
