#pragma once
// The stand-in power library's store, kept in a small "key=value" file so
// that it outlives a load of the library and tests can set it up and read it:
//   active=<scheme guid>                  the active scheme (balanced by default)
//   <scheme guid>.ac=<n>, .dc=<n>         the sleep-button action (1 by default)
//   fail.<Function>[.<scheme guid>]=<code> the call fails with that code
//   drop.<Function>[.<scheme guid>]=1     the write answers success but keeps nothing
//   suspend.sleep=<n>, suspend.hibernate=<n>, suspend.last=<flags>
// Only the three standard schemes and the sleep-button setting exist.
// No Qt: the library is as plain as the one it stands in for.

#include <map>
#include <string>

namespace vorn::power {

class SimulatedPowerStore {
public:
    // The file named by VORN_POWRPROF_STATE, else "./function/powrprof-store.ini".
    static std::string defaultPath();

    explicit SimulatedPowerStore(std::string path);

    std::string value(const std::string& key, const std::string& fallback = {}) const;
    void setValue(const std::string& key, const std::string& value);
    // Writes the store back when it changed; false when it cannot be written.
    bool save();

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_changed = false;
};

} // namespace vorn::power
