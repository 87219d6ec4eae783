#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <QString>

// The one typed registry of the program's long-lived objects. A factory builds a new object on
// every request (the requester owns it); a lazy singleton is built on its first request and
// shared for the life of the process.
class ServiceLocator {
public:
    enum class Kind { Factory, LazySingleton };

    struct Registration {
        QString typeName;
        Kind kind;
    };

    ServiceLocator() = default;
    // Registrations built by the shorthands below refer to their locator; it never moves.
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    static ServiceLocator& instance();

    template <class T> void registerFactory(std::function<std::shared_ptr<T>()> factory)
    {
        add<T>(Kind::Factory, [factory = std::move(factory)] { return std::static_pointer_cast<void>(factory()); });
    }

    template <class T> void registerLazySingleton(std::function<std::shared_ptr<T>()> factory)
    {
        add<T>(Kind::LazySingleton,
               [factory = std::move(factory)] { return std::static_pointer_cast<void>(factory()); });
    }

    // Registers an object already built, as a lazy singleton that returns it.
    template <class T> void registerInstance(std::shared_ptr<T> object)
    {
        registerLazySingleton<T>([object] { return object; });
    }

    // Shorthands for an Implementation built from registered Dependencies alone, registered as
    // Interface; the dependencies are requested when it is built.
    template <class Interface, class Implementation, class... Dependencies> void registerLazyBuilt()
    {
        registerLazySingleton<Interface>(
            [this] { return std::make_shared<Implementation>(this->template get<Dependencies>()...); });
    }

    template <class Interface, class Implementation, class... Dependencies> void registerFactoryBuilt()
    {
        registerFactory<Interface>(
            [this] { return std::make_shared<Implementation>(this->template get<Dependencies>()...); });
    }

    template <class T> [[nodiscard]] std::shared_ptr<T> get()
    {
        auto found = m_entries.find(std::type_index(typeid(T)));
        if (found == m_entries.end())
            throw std::logic_error(std::string("ServiceLocator: no registration for ") + typeid(T).name());
        Entry& entry = found->second;
        if (entry.kind == Kind::Factory)
            return std::static_pointer_cast<T>(entry.build());
        if (!entry.singleton)
            entry.singleton = entry.build();
        return std::static_pointer_cast<T>(entry.singleton);
    }

    template <class T> [[nodiscard]] bool isRegistered() const
    {
        return m_entries.contains(std::type_index(typeid(T)));
    }

    template <class T> void unregister()
    {
        m_entries.erase(std::type_index(typeid(T)));
        std::erase_if(m_order, [](const Registration& r) { return r.typeName == typeName<T>(); });
    }

    // The registrations in the order they were made.
    [[nodiscard]] const std::vector<Registration>& registrations() const { return m_order; }

    void reset();

    template <class T> [[nodiscard]] static QString typeName() { return QString::fromLatin1(typeid(T).name()); }

private:
    struct Entry {
        Kind kind;
        std::function<std::shared_ptr<void>()> build;
        std::shared_ptr<void> singleton;
    };

    template <class T> void add(Kind kind, std::function<std::shared_ptr<void>()> build)
    {
        m_entries.insert_or_assign(std::type_index(typeid(T)), Entry{kind, std::move(build), nullptr});
        std::erase_if(m_order, [](const Registration& r) { return r.typeName == typeName<T>(); });
        m_order.push_back({typeName<T>(), kind});
    }

    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<Registration> m_order;
};

// Shorthand for the process-wide locator.
inline ServiceLocator& locator()
{
    return ServiceLocator::instance();
}
