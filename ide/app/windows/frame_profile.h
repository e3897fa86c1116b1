// The frame's settings as sections and keys of the environment's profile, with a store
// behind it: the user's registry in the program, a recording map in tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q3v::ide::app {

class FrameProfile {
public:
    virtual ~FrameProfile() = default;
    virtual int GetInt(std::string_view section, std::string_view key, int fallback) = 0;
    virtual void WriteInt(std::string_view section, std::string_view key, int value) = 0;
    virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
    virtual std::optional<std::string> GetBinary(std::string_view section, std::string_view key) = 0;
    virtual void WriteBinary(std::string_view section, std::string_view key, std::string_view bytes) = 0;
};

// HKEY_CURRENT_USER\SOFTWARE\KAV Tools\Orvex\<section>.
class RegistryFrameProfile : public FrameProfile {
public:
    int GetInt(std::string_view section, std::string_view key, int fallback) override;
    void WriteInt(std::string_view section, std::string_view key, int value) override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    std::optional<std::string> GetBinary(std::string_view section, std::string_view key) override;
    void WriteBinary(std::string_view section, std::string_view key, std::string_view bytes) override;
};

// Values in memory; every write is also kept in order as "section/key=value".
class MemoryFrameProfile : public FrameProfile {
public:
    int GetInt(std::string_view section, std::string_view key, int fallback) override;
    void WriteInt(std::string_view section, std::string_view key, int value) override;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    std::optional<std::string> GetBinary(std::string_view section, std::string_view key) override;
    void WriteBinary(std::string_view section, std::string_view key, std::string_view bytes) override;

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> writes;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

} // namespace q3v::ide::app
