#pragma once
// A first-in first-out queue of fixed capacity in plain data, for model state
// that lives in the segment ecsimd shares (no heap, no pointers).

#include <array>
#include <cstddef>

namespace vorn::ecsim {

template <typename T, std::size_t Capacity>
class FixedQueue {
public:
    // False, and nothing queued, when the queue is full.
    bool push_back(const T& value)
    {
        if (m_size == Capacity)
            return false;
        m_items[(m_first + m_size++) % Capacity] = value;
        return true;
    }
    T& front() { return m_items[m_first]; }
    const T& front() const { return m_items[m_first]; }
    T& back() { return m_items[(m_first + m_size - 1) % Capacity]; }
    void pop_front()
    {
        m_first = (m_first + 1) % Capacity;
        --m_size;
    }
    const T& operator[](std::size_t index) const { return m_items[(m_first + index) % Capacity]; }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    void clear() { m_first = m_size = 0; }

private:
    std::array<T, Capacity> m_items;
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

} // namespace vorn::ecsim
