#pragma once
// The one implementation of a layer that the programs use, which a test may
// replace by another for a while (installed by pointer, not owned; nullptr
// goes back to the program's own).

#include <atomic>

namespace vorn {

template <typename Interface>
class Replaceable {
public:
    Interface& orElse(Interface& own) const
    {
        Interface* replacement = m_replacement.load();
        return replacement ? *replacement : own;
    }

    void replace(Interface* replacement) { m_replacement.store(replacement); }

private:
    std::atomic<Interface*> m_replacement{nullptr};
};

} // namespace vorn
