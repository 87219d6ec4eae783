#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/service_locator.h"
#include "core/state_holder.h"

// State holders taken from the service locator on first use and kept for the scope's lifetime:
// the window's shared holders, or the holders a route gives its page. Closing the scope closes
// every holder it created.
class HolderScope {
public:
    HolderScope() = default;
    HolderScope(const HolderScope&) = delete;
    HolderScope& operator=(const HolderScope&) = delete;
    ~HolderScope() { closeAll(); }

    template <class T> [[nodiscard]] std::shared_ptr<T> get()
    {
        static_assert(std::is_base_of_v<StateHolder, T>, "a scope keeps state holders only");
        auto found = m_holders.find(std::type_index(typeid(T)));
        if (found == m_holders.end())
            found = m_holders.emplace(std::type_index(typeid(T)), locator().get<T>()).first;
        return std::static_pointer_cast<T>(found->second);
    }

    void closeAll()
    {
        for (auto& [type, holder] : m_holders)
            holder->close();
        m_holders.clear();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<StateHolder>> m_holders;
};
