#pragma once

#include <ifaddrs.h>
#include <sys/socket.h>

#include <optional>
#include <utility>
#include <vector>

namespace zorvik::testing {

// One entry of the kernel's interface list: its flags and its address, if it has one.
struct InterfaceEntry {
    unsigned flags = 0;
    std::optional<sockaddr_storage> address;
};

// A list of interfaces as getifaddrs gives it, made of the entries in their order.
class InterfaceList {
public:
    explicit InterfaceList(std::vector<InterfaceEntry> entries)
        : m_entries(std::move(entries))
        , m_list(m_entries.size())
    {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            std::optional<sockaddr_storage>& address = m_entries[i].address;
            m_list[i].ifa_flags = m_entries[i].flags;
            m_list[i].ifa_addr = address ? reinterpret_cast<sockaddr*>(&*address) : nullptr;
            m_list[i].ifa_next = i + 1 < m_list.size() ? &m_list[i + 1] : nullptr;
        }
    }
    InterfaceList(const InterfaceList&) = delete;
    InterfaceList& operator=(const InterfaceList&) = delete;

    const ifaddrs* first() const { return m_list.empty() ? nullptr : m_list.data(); }

private:
    std::vector<InterfaceEntry> m_entries;
    std::vector<ifaddrs> m_list;
};

} // namespace zorvik::testing
