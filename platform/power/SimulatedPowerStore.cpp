/*
 * Loads a key=value file into a map at construction, answers lookups and takes changes in that
 * map, and rewrites the whole file on save() only if a value changed.
 */
#include "SimulatedPowerStore.h"

#include <cstdlib>
#include <fstream>

namespace vorn::power {

std::string SimulatedPowerStore::defaultPath()
{
    const char* path = std::getenv("VORN_POWRPROF_STATE");
    return path && *path ? path : "./function/powrprof-store.ini";
}

SimulatedPowerStore::SimulatedPowerStore(std::string path)
    : m_path(std::move(path))
{
    std::ifstream in(m_path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Splits at the first '=' only, so suspend.last keeps the further '=' signs in its value.
        // Lines without a key or '=' are lost at the next rewrite.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0)
            m_values[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

std::string SimulatedPowerStore::value(const std::string& key, const std::string& fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void SimulatedPowerStore::setValue(const std::string& key, const std::string& value)
{
    std::string& slot = m_values[key];
    if (slot != value) {
        slot = value;
        m_changed = true;
    }
}

bool SimulatedPowerStore::save()
{
    if (!m_changed)
        return true;
    std::ofstream out(m_path, std::ios::trunc);
    for (const auto& [key, value] : m_values)
        out << key << '=' << value << '\n';
    out.flush();
    // A failed write leaves the change pending, so a later save() tries again.
    m_changed = !out;
    return !m_changed;
}

} // namespace vorn::power
