#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Values that outlive the process, in a JSON file. An absent key reads as false or 0, a broken file as empty.
/// Every change is written at once; where that is impossible it still holds for this run.
class Settings {
public:
    explicit Settings(std::string file);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }

private:
    using Value = std::variant<bool, int>;

    template <class T>
    T get(const std::string& key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, Value value);
    void save() const;

    std::string path;
    std::map<std::string, Value> values;
};

} // namespace engine
